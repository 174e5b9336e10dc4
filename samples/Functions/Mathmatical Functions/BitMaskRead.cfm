<!--- BitMaskRead reads a run of bits out of an integer, given the start bit and the length. --->
<cfset color = InputBaseN("336699", 16)>
<cfset red = BitMaskRead(color, 16, 8)>
<cfset green = BitMaskRead(color, 8, 8)>
<cfset blue = BitMaskRead(color, 0, 8)>

<cfoutput>
<p>The color 336699 is the number #color#.</p>
<p>Red: #red#, green: #green#, blue: #blue#</p>
</cfoutput>
