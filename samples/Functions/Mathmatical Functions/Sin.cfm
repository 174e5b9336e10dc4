<!--- Sin returns the sine of an angle given in radians. --->
<cfoutput>
<table border="1">
<tr><th>Degrees</th><th>Sine</th></tr>
<cfloop list="0,30,45,60,90,270" index="deg">
  <tr><td>#deg#</td><td>#NumberFormat(Sin(deg * Pi() / 180), "0.0000")#</td></tr>
</cfloop>
</table>
</cfoutput>
