<!--- BitSHRN shifts the bits of an integer to the right by a count, without rotation. --->
<cfset color = InputBaseN("336699", 16)>
<cfset red = BitSHRN(color, 16)>
<cfset green = BitAnd(BitSHRN(color, 8), 255)>

<cfoutput>
<p>BitSHRN(256, 4) is #BitSHRN(256, 4)#.</p>
<p>Color 336699 is #color#; its red part is #red# and its green part is #green#.</p>
</cfoutput>
