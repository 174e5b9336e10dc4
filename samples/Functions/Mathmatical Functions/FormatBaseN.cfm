<!--- FormatBaseN converts a number to a string in a base (radix) from 2 to 36. --->
<cfoutput>
<p>255 in base 16: #FormatBaseN(255, 16)#</p>
<p>255 in base 8: #FormatBaseN(255, 8)#</p>
<table border="1">
<tr><th>Decimal</th><th>Binary</th><th>Hex</th></tr>
<cfloop index="n" from="0" to="10">
  <tr><td>#n#</td><td>#FormatBaseN(n, 2)#</td><td>#FormatBaseN(n, 16)#</td></tr>
</cfloop>
</table>
</cfoutput>
