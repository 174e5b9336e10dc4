<!--- cfdocumentitem adds a page header, page footer or page break inside a cfdocument. --->
<cfdocument format="PDF">
  <cfdocumentitem type="header">
    <p style="font-size: 10px;">Quarterly Report</p>
  </cfdocumentitem>
  <cfdocumentitem type="footer">
    <cfoutput>
      <p style="font-size: 10px;">Page #cfdocument.currentPageNumber# of #cfdocument.totalPageCount#</p>
    </cfoutput>
  </cfdocumentitem>
  <h1>Summary</h1>
  <p>Sales rose in every region this quarter.</p>
  <cfdocumentitem type="pagebreak"></cfdocumentitem>
  <h1>Details</h1>
  <p>The figures for each region follow on this page.</p>
</cfdocument>
