<!--- ListSort sorts the elements of a list numerically or as text, ascending or descending. --->
<cfset numbers = "10,2,33,4,25">
<cfset words = "pear,Apple,banana,Cherry">

<cfoutput>
<p>Numeric, ascending: #ListSort(numbers, "numeric")#</p>
<p>Numeric, descending: #ListSort(numbers, "numeric", "desc")#</p>
<p>Text, capitals first: #ListSort(words, "text")#</p>
<p>Text ignoring case: #ListSort(words, "textnocase", "asc")#</p>
<p>With a semicolon delimiter: #ListSort("c;a;b", "text", "asc", ";")#</p>
</cfoutput>
