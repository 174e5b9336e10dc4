<!--- QueryAddColumn adds a column to a query, filling its cells from a one-dimensional array. --->
<cfset fruit = QueryNew("name")>
<cfset QueryAddRow(fruit, 3)>
<cfset QuerySetCell(fruit, "name", "Apple", 1)>
<cfset QuerySetCell(fruit, "name", "Banana", 2)>
<cfset QuerySetCell(fruit, "name", "Cherry", 3)>

<cfset prices = ArrayNew(1)>
<cfset prices[1] = 0.40>
<cfset prices[2] = 0.25>
<cfset prices[3] = 3.10>
<cfset QueryAddColumn(fruit, "price", "Decimal", prices)>

<cfoutput>
<p>Columns: #fruit.columnList#</p>
</cfoutput>
<cfoutput query="fruit">
  #name#: #DollarFormat(price)#<br>
</cfoutput>
