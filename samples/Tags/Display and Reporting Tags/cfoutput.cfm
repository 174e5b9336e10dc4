<!--- cfoutput shows #expressions#; with query and group it repeats once per row and per group. --->
<cfset pets = QueryNew("Kind,Name")>
<cfset QueryAddRow(pets, 4)>
<cfset QuerySetCell(pets, "Kind", "Cat", 1)>
<cfset QuerySetCell(pets, "Name", "Misty", 1)>
<cfset QuerySetCell(pets, "Kind", "Cat", 2)>
<cfset QuerySetCell(pets, "Name", "Tiger", 2)>
<cfset QuerySetCell(pets, "Kind", "Dog", 3)>
<cfset QuerySetCell(pets, "Name", "Rex", 3)>
<cfset QuerySetCell(pets, "Kind", "Dog", 4)>
<cfset QuerySetCell(pets, "Name", "Bella", 4)>

<cfoutput><p>Today is #DateFormat(Now(), "dddd")#. We have #pets.RecordCount# pets:</p></cfoutput>

<cfoutput query="pets" group="Kind">
  <h3>#pets.Kind#s</h3>
  <ul>
  <cfoutput><li>#pets.Name#</li></cfoutput>
  </ul>
</cfoutput>
