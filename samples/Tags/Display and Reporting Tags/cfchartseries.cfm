<!--- cfchartseries defines one series of a cfchart, here taking its points from a query. --->
<cfset temps = QueryNew("Month,Celsius")>
<cfset QueryAddRow(temps, 4)>
<cfset QuerySetCell(temps, "Month", "Jan", 1)>
<cfset QuerySetCell(temps, "Celsius", 2, 1)>
<cfset QuerySetCell(temps, "Month", "Apr", 2)>
<cfset QuerySetCell(temps, "Celsius", 11, 2)>
<cfset QuerySetCell(temps, "Month", "Jul", 3)>
<cfset QuerySetCell(temps, "Celsius", 24, 3)>
<cfset QuerySetCell(temps, "Month", "Oct", 4)>
<cfset QuerySetCell(temps, "Celsius", 13, 4)>

<cfchart format="png" chartWidth="400" chartHeight="250" yAxisTitle="Degrees C">
  <cfchartseries type="line" query="temps" itemColumn="Month"
      valueColumn="Celsius" seriesLabel="Average temperature"></cfchartseries>
</cfchart>
