<!--- Paging through query results: show a few rows at a time with Previous and Next links. --->
<!--- Here the rows are made in memory; a cfquery result from a database pages the same way. --->
<cfset cities = QueryNew("CityName,Population")>
<cfset names = "Athens,Berlin,Cairo,Dublin,Essen,Florence,Geneva,Hanoi,Istanbul,Jakarta,Kiev,Lagos,Madrid,Nairobi,Oslo,Paris,Quito">
<cfloop index="n" from="1" to="#ListLen(names)#">
  <cfset QueryAddRow(cities)>
  <cfset QuerySetCell(cities, "CityName", ListGetAt(names, n))>
  <cfset QuerySetCell(cities, "Population", n * 125000)>
</cfloop>

<cfset perPage = 5>
<cfparam name="url.start" default="1">
<cfif NOT IsNumeric(url.start) OR url.start LT 1 OR url.start GT cities.RecordCount>
  <cfset url.start = 1>
</cfif>
<cfset url.start = Int(url.start)>
<cfset lastRow = Min(url.start + perPage - 1, cities.RecordCount)>
<cfset prevStart = Max(1, url.start - perPage)>
<cfset nextStart = lastRow + 1>

<cfoutput>
  <p>Showing cities #url.start# to #lastRow# of #cities.RecordCount#.</p>
</cfoutput>

<table border="1" cellpadding="4">
  <tr><th>No.</th><th>City</th><th>Population</th></tr>
  <cfoutput query="cities" startRow="#url.start#" maxRows="#perPage#">
    <tr>
      <td>#cities.CurrentRow#</td>
      <td>#cities.CityName#</td>
      <td align="right">#NumberFormat(cities.Population, ",")#</td>
    </tr>
  </cfoutput>
</table>

<cfoutput>
  <p>
  <cfif url.start GT 1>
    <a href="#CGI.SCRIPT_NAME#?start=#prevStart#">&laquo; Previous</a>
  </cfif>
  <cfif lastRow LT cities.RecordCount>
    <a href="#CGI.SCRIPT_NAME#?start=#nextStart#">Next &raquo;</a>
  </cfif>
  </p>
</cfoutput>
