<!--- cfcol defines one column of the table that its enclosing cftable builds from a query. --->
<cfset books = QueryNew("Title,Author,Pages")>
<cfset QueryAddRow(books, 2)>
<cfset QuerySetCell(books, "Title", "The Long Road", 1)>
<cfset QuerySetCell(books, "Author", "M. Reyes", 1)>
<cfset QuerySetCell(books, "Pages", 312, 1)>
<cfset QuerySetCell(books, "Title", "Quiet Harbor", 2)>
<cfset QuerySetCell(books, "Author", "J. Okafor", 2)>
<cfset QuerySetCell(books, "Pages", 208, 2)>

<cftable query="books" colHeaders="yes" htmlTable="yes" border="yes">
  <cfcol header="Title" text="#Title#" align="left">
  <cfcol header="Author" text="<em>#Author#</em>" align="left">
  <cfcol header="Pages" text="#Pages#" align="right">
</cftable>
