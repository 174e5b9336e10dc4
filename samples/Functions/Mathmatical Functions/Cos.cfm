<!--- Cos returns the cosine of an angle given in radians. --->
<cfoutput>
<table border="1">
<tr><th>Degrees</th><th>Cosine</th></tr>
<cfloop list="0,30,45,60,90,180" index="deg">
  <tr><td>#deg#</td><td>#NumberFormat(Cos(deg * Pi() / 180), "0.0000")#</td></tr>
</cfloop>
</table>
</cfoutput>
