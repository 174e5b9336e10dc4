<!--- cfgridcolumn defines one column of a cfgrid: which query column it shows, its heading, width and alignment. --->
<cfset books = QueryNew("bookID,title,price")>
<cfset QueryAddRow(books, 2)>
<cfset QuerySetCell(books, "bookID", 101, 1)>
<cfset QuerySetCell(books, "title", "Learning CFML", 1)>
<cfset QuerySetCell(books, "price", 29.95, 1)>
<cfset QuerySetCell(books, "bookID", 102, 2)>
<cfset QuerySetCell(books, "title", "Tags in Practice", 2)>
<cfset QuerySetCell(books, "price", 34.50, 2)>

<cfform name="bookForm" format="flash" width="420" height="200">
  <cfgrid name="bookGrid" query="books" height="130" width="380">
    <cfgridcolumn name="bookID" display="no" />
    <cfgridcolumn name="title" header="Title" width="250" />
    <cfgridcolumn name="price" header="Price" width="100" dataAlign="right" />
  </cfgrid>
</cfform>
