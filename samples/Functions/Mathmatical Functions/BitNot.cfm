<!--- BitNot returns the bitwise complement of a 32-bit integer, flipping every bit. --->
<cfset flags = 7>
<cfset writeFlag = 2>
<cfset flags = BitAnd(flags, BitNot(writeFlag))>

<cfoutput>
<p>BitNot(0) is #BitNot(0)#.</p>
<p>BitNot(5) is #BitNot(5)#.</p>
<p>Flags 7 with the write flag (2) turned off: #flags#</p>
</cfoutput>
