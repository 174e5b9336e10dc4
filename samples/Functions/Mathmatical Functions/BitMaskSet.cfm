<!--- BitMaskSet writes a mask value into a run of bits of an integer, given the start bit and the length. --->
<cfset color = 0>
<cfset color = BitMaskSet(color, 255, 16, 8)>
<cfset color = BitMaskSet(color, 128, 0, 8)>

<cfoutput>
<p>Red set to 255 and blue to 128 gives #color#.</p>
<p>As a hex color: ###UCase(FormatBaseN(color, 16))#</p>
<p>BitMaskSet(0, 15, 4, 4) is #BitMaskSet(0, 15, 4, 4)#.</p>
</cfoutput>
