<!--- BitMaskClear sets a run of bits of an integer to zero, given the start bit and the length. --->
<cfset value = 255>
<cfset lowNibble = BitMaskClear(value, 4, 4)>
<cfset highNibble = BitMaskClear(value, 0, 4)>

<cfoutput>
<p>Start: #value# (binary #FormatBaseN(value, 2)#)</p>
<p>Bits 4 to 7 cleared: #lowNibble# (binary #FormatBaseN(lowNibble, 2)#)</p>
<p>Bits 0 to 3 cleared: #highNibble# (binary #FormatBaseN(highNibble, 2)#)</p>
</cfoutput>
