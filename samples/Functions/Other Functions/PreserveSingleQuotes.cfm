<!--- PreserveSingleQuotes stops cfquery from doubling the single quotes in a variable that holds SQL text. --->
<!--- Unsafe with outside input: text from a form, URL or cookie written into SQL this way can change the query (SQL injection). --->
<!--- Use it only for SQL that your own code builds from fixed values; for any value a visitor sends, use cfqueryparam. --->
<cfset fruit = QueryNew("fruitName,color", "VarChar,VarChar")>
<cfset QueryAddRow(fruit, 4)>
<cfset QuerySetCell(fruit, "fruitName", "Apple", 1)>
<cfset QuerySetCell(fruit, "color", "red", 1)>
<cfset QuerySetCell(fruit, "fruitName", "Banana", 2)>
<cfset QuerySetCell(fruit, "color", "yellow", 2)>
<cfset QuerySetCell(fruit, "fruitName", "Lime", 3)>
<cfset QuerySetCell(fruit, "color", "green", 3)>
<cfset QuerySetCell(fruit, "fruitName", "Cherry", 4)>
<cfset QuerySetCell(fruit, "color", "red", 4)>

<!--- Fixed values written by the page itself, never taken from the request. --->
<cfset colorList = ListQualify("red,yellow", "'")>

<cfquery name="picked" dbtype="query">
  SELECT fruitName, color FROM fruit
  WHERE color IN (#PreserveSingleQuotes(colorList)#)
</cfquery>

<!--- The safe way for any list, and the only way for one a visitor sends: cfqueryparam with list="yes". --->
<!--- Set datasource to a data source of your own that has a products table. --->
<cfparam name="url.colors" default="red,yellow">
<cfquery name="pickedSafely" datasource="shop">
  SELECT name, color FROM products
  WHERE color IN (<cfqueryparam value="#url.colors#" cfsqltype="cf_sql_varchar" list="yes">)
</cfquery>

<cfoutput>
<p>Filter used: #HTMLEditFormat(colorList)#</p>
<cfloop query="picked"><p>#picked.fruitName# (#picked.color#)</p></cfloop>
<p>With cfqueryparam: #pickedSafely.recordCount# products.</p>
</cfoutput>
