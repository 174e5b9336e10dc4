<!--- Log10 returns the base-10 logarithm of a positive number. --->
<cfoutput>
<table border="1">
<tr><th>Number</th><th>Log10</th></tr>
<cfloop list="0.01,1,2,50,100,1000" index="n">
  <tr><td>#n#</td><td>#NumberFormat(Log10(n), "0.0000")#</td></tr>
</cfloop>
</table>
</cfoutput>
