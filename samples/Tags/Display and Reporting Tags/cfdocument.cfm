<!--- cfdocument turns the HTML and CFML in its body into a PDF (or FlashPaper) document. --->
<cfdocument format="PDF" pageType="A4" orientation="portrait">
  <h1>Invoice</h1>
  <cfoutput>
    <p>Date: #DateFormat(Now(), "d mmmm yyyy")#</p>
    <p>Amount due: #DollarFormat(249.5)#</p>
  </cfoutput>
  <p>Thank you for your order.</p>
</cfdocument>
