<!--- Fix drops the fractional part of a number, so it always rounds toward zero. --->
<cfoutput>
<table border="1">
<tr><th>Number</th><th>Fix</th><th>Int</th></tr>
<cfloop list="3.7,-3.7,8,-2.25" index="n">
  <tr><td>#n#</td><td>#Fix(n)#</td><td>#Int(n)#</td></tr>
</cfloop>
</table>
<p>Fix and Int differ only for negative numbers with a fraction.</p>
</cfoutput>
