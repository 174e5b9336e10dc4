<!--- QueryAddRow adds one or more empty rows to a query and returns the new row count. --->
<cfset books = QueryNew("title,author")>

<cfset QueryAddRow(books)>
<cfset QuerySetCell(books, "title", "Moby-Dick")>
<cfset QuerySetCell(books, "author", "Herman Melville")>

<cfset QueryAddRow(books, 2)>
<cfset QuerySetCell(books, "title", "Emma", 2)>
<cfset QuerySetCell(books, "author", "Jane Austen", 2)>
<cfset QuerySetCell(books, "title", "Dracula", 3)>
<cfset QuerySetCell(books, "author", "Bram Stoker", 3)>

<cfoutput>
<p>The query has #books.recordCount# rows.</p>
</cfoutput>
<cfoutput query="books">
  #currentRow#. #title# by #author#<br>
</cfoutput>
