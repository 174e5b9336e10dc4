<!--- ListLen returns the number of elements in a list; empty elements are not counted. --->
<cfset fruits = "apple,banana,cherry">
<cfset gappy = "a,,b,,,c">
<cfset mixed = "one two;three four">

<cfoutput>
<p>"#fruits#" has #ListLen(fruits)# elements.</p>
<p>"#gappy#" has #ListLen(gappy)# elements, since empty ones are skipped.</p>
<p>"#mixed#" split on space and semicolon has #ListLen(mixed, " ;")# elements.</p>
<p>An empty string has #ListLen("")# elements.</p>
</cfoutput>
