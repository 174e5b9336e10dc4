<!--- ACos returns the arccosine, in radians, of a number from -1 to 1. --->
<cfset value = 0.5>
<cfset radians = ACos(value)>
<cfset degrees = radians * 180 / Pi()>

<cfoutput>
<p>The arccosine of #value# is #NumberFormat(radians, "0.0000")# radians.</p>
<p>That is #NumberFormat(degrees, "0.00")# degrees.</p>
<p>The arccosine of -1 is #NumberFormat(ACos(-1), "0.0000")#, which is pi.</p>
</cfoutput>
