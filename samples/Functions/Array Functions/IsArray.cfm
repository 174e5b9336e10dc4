<!--- IsArray tells whether a value is an array, and can also test for a given number of dimensions. --->
<cfset names = ArrayNew(1)>
<cfset grid = ArrayNew(2)>
<cfset title = "Not an array">

<cfoutput>
<p>names is an array: #YesNoFormat(IsArray(names))#</p>
<p>grid is a two-dimensional array: #YesNoFormat(IsArray(grid, 2))#</p>
<p>names is a two-dimensional array: #YesNoFormat(IsArray(names, 2))#</p>
<p>title is an array: #YesNoFormat(IsArray(title))#</p>
</cfoutput>
