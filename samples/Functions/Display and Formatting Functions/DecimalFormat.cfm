<!--- DecimalFormat shows a number with two decimal places and thousands separators. --->
<cfset values = "1234567.891,0.5,-42,19.999">

<cfoutput>
<ul>
<cfloop list="#values#" index="v">
  <li>#v# becomes #DecimalFormat(v)#</li>
</cfloop>
</ul>
</cfoutput>
