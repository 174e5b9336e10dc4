<!--- StructNew creates a new, empty structure. --->
<cfset book = StructNew()>
<!--- Bracket notation keeps the key's case in cfdump; book.title = ... would store TITLE. --->
<cfset book["title"] = "Learning CFML">
<cfset book["author"] = "P. Rivera">
<cfset book["pages"] = 312>

<cfoutput>
<p>#book.title# by #book.author#, #book.pages# pages</p>
<p>The structure has #StructCount(book)# keys.</p>
</cfoutput>
<cfdump var="#book#" label="book">
