<!--- QueryNew creates an empty query with the named columns, optionally giving each column a data type. --->
<cfset parts = QueryNew("id,part,price", "Integer,VarChar,Decimal")>
<cfset QueryAddRow(parts, 3)>
<cfset QuerySetCell(parts, "id", 1, 1)>
<cfset QuerySetCell(parts, "part", "Bolt", 1)>
<cfset QuerySetCell(parts, "price", 0.15, 1)>
<cfset QuerySetCell(parts, "id", 2, 2)>
<cfset QuerySetCell(parts, "part", "Hinge", 2)>
<cfset QuerySetCell(parts, "price", 2.75, 2)>
<cfset QuerySetCell(parts, "id", 3, 3)>
<cfset QuerySetCell(parts, "part", "Bracket", 3)>
<cfset QuerySetCell(parts, "price", 1.20, 3)>

<cfquery name="byPrice" dbtype="query">
  SELECT part, price FROM parts ORDER BY price DESC
</cfquery>

<cfoutput query="byPrice">
  #part#: #DollarFormat(price)#<br>
</cfoutput>
