<!--- cfgrid shows the rows of a query as a data grid inside a cfform. --->
<cfset planets = QueryNew("planet,moons,dayHours")>
<cfset QueryAddRow(planets, 3)>
<cfset QuerySetCell(planets, "planet", "Earth", 1)>
<cfset QuerySetCell(planets, "moons", 1, 1)>
<cfset QuerySetCell(planets, "dayHours", 24, 1)>
<cfset QuerySetCell(planets, "planet", "Mars", 2)>
<cfset QuerySetCell(planets, "moons", 2, 2)>
<cfset QuerySetCell(planets, "dayHours", 24.6, 2)>
<cfset QuerySetCell(planets, "planet", "Jupiter", 3)>
<cfset QuerySetCell(planets, "moons", 63, 3)>
<cfset QuerySetCell(planets, "dayHours", 9.9, 3)>

<cfform name="planetForm" format="flash" width="420" height="220">
  <cfgrid name="planetGrid" query="planets" height="150" width="380">
    <cfgridcolumn name="planet" header="Planet" />
    <cfgridcolumn name="moons" header="Moons" />
    <cfgridcolumn name="dayHours" header="Hours in a day" />
  </cfgrid>
</cfform>
