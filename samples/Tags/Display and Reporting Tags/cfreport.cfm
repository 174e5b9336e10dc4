<!--- cfreport runs a report made with ColdFusion Report Builder and sends it to the browser. --->
<!--- Set template to the path of a .cfr file made in Report Builder that uses Region and Total. --->
<cfset sales = QueryNew("Region,Total")>
<cfset QueryAddRow(sales, 2)>
<cfset QuerySetCell(sales, "Region", "North", 1)>
<cfset QuerySetCell(sales, "Total", 15400, 1)>
<cfset QuerySetCell(sales, "Region", "South", 2)>
<cfset QuerySetCell(sales, "Total", 12950, 2)>

<cfreport template="salesReport.cfr" format="PDF" query="#sales#">
  <cfreportparam name="ReportTitle" value="Sales by Region">
</cfreport>
