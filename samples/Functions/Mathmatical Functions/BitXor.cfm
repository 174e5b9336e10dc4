<!--- BitXor returns the bitwise exclusive OR of two integers. --->
<!--- XOR with the same mask twice gives the first number back. That makes it handy for flags, --->
<!--- but it protects nothing: anyone who sees two values can work out the mask. Use Encrypt with AES for secrets. --->
<cfset flags = 1234>
<cfset mask = 99>
<cfset toggled = BitXor(flags, mask)>
<cfset restored = BitXor(toggled, mask)>

<cfoutput>
<p>BitXor(12, 10) is #BitXor(12, 10)#.</p>
<p>#flags# XOR #mask# gives #toggled#.</p>
<p>Applying the same mask again gives back #restored#.</p>
</cfoutput>
