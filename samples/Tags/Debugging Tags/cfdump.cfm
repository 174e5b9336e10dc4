<!--- cfdump displays any variable, simple or complex, as a set of nested, colored tables. --->
<!--- Bracket notation keeps the case of the keys in the dump; order.id would show as ID. --->
<cfset order = StructNew()>
<cfset order["id"] = 1001>
<cfset order["customer"] = "Lena Park">
<cfset order["placed"] = Now()>
<cfset order["items"] = ArrayNew(1)>
<cfset ArrayAppend(order["items"], "Desk lamp")>
<cfset ArrayAppend(order["items"], "Light bulbs")>

<cfset people = QueryNew("name,age")>
<cfset QueryAddRow(people, 2)>
<cfset QuerySetCell(people, "name", "Ana", 1)>
<cfset QuerySetCell(people, "age", 34, 1)>
<cfset QuerySetCell(people, "name", "Ben", 2)>
<cfset QuerySetCell(people, "age", 27, 2)>

<cfdump var="#order#" label="Order 1001">
<cfdump var="#people#" label="People (click to expand)" expand="no">
