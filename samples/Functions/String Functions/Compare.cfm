<!--- Compare compares two strings case-sensitively and returns -1, 0 or 1. --->
<cfset pairs = "apple,apple|apple,Apple|apple,banana|pear,apple">

<cfoutput>
<table border="1" cellpadding="4">
  <tr><th>First</th><th>Second</th><th>Compare</th></tr>
<cfloop index="pair" list="#pairs#" delimiters="|">
  <cfset a = ListFirst(pair)>
  <cfset b = ListLast(pair)>
  <tr><td>#a#</td><td>#b#</td><td>#Compare(a, b)#</td></tr>
</cfloop>
</table>
<p>-1 means the first string sorts before the second, 0 means they are identical, 1 means it sorts after.</p>
</cfoutput>
