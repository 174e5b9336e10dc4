<!--- Atn returns the arctangent of a number, as an angle in radians. --->
<cfset rise = 3>
<cfset run = 12>
<cfset slope = Atn(rise / run)>

<cfoutput>
<p>A ramp rising #rise# over #run# has an angle of #NumberFormat(slope, "0.0000")# radians,</p>
<p>which is #NumberFormat(slope * 180 / Pi(), "0.00")# degrees.</p>
<p>The arctangent of 1 is #NumberFormat(Atn(1) * 180 / Pi(), "0.00")# degrees.</p>
</cfoutput>
