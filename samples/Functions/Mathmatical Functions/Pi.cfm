<!--- Pi returns the mathematical constant pi, accurate to 15 digits. --->
<cfset radius = 2.5>
<cfset area = Pi() * radius ^ 2>
<cfset circumference = 2 * Pi() * radius>

<cfoutput>
<p>Pi is #Pi()#.</p>
<p>A circle of radius #radius# has an area of #NumberFormat(area, "0.00")#</p>
<p>and a circumference of #NumberFormat(circumference, "0.00")#.</p>
</cfoutput>
