<!--- PreserveSingleQuotes stops cfquery from doubling the single quotes in a variable that holds SQL text. --->
<cfset fruit = QueryNew("fruitName,color")>
<cfset QueryAddRow(fruit, 4)>
<cfset QuerySetCell(fruit, "fruitName", "Apple", 1)>
<cfset QuerySetCell(fruit, "color", "red", 1)>
<cfset QuerySetCell(fruit, "fruitName", "Banana", 2)>
<cfset QuerySetCell(fruit, "color", "yellow", 2)>
<cfset QuerySetCell(fruit, "fruitName", "Lime", 3)>
<cfset QuerySetCell(fruit, "color", "green", 3)>
<cfset QuerySetCell(fruit, "fruitName", "Cherry", 4)>
<cfset QuerySetCell(fruit, "color", "red", 4)>

<cfset colorList = ListQualify("red,yellow", "'")>

<cfquery name="picked" dbtype="query">
  SELECT fruitName, color FROM fruit
  WHERE color IN (#PreserveSingleQuotes(colorList)#)
</cfquery>

<cfoutput>
<p>Filter used: #colorList#</p>
<cfloop query="picked"><p>#picked.fruitName# (#picked.color#)</p></cfloop>
</cfoutput>
