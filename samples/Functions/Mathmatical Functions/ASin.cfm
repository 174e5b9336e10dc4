<!--- ASin returns the arcsine, in radians, of a number from -1 to 1. --->
<cfset value = 0.5>
<cfset radians = ASin(value)>
<cfset degrees = radians * 180 / Pi()>

<cfoutput>
<p>The arcsine of #value# is #NumberFormat(radians, "0.0000")# radians.</p>
<p>That is #NumberFormat(degrees, "0.00")# degrees.</p>
<p>The arcsine of 1 is #NumberFormat(ASin(1), "0.0000")#, which is pi divided by 2.</p>
</cfoutput>
