<!--- BitXor returns the bitwise exclusive OR of two integers. --->
<cfset secret = 1234>
<cfset key = 99>
<cfset scrambled = BitXor(secret, key)>
<cfset restored = BitXor(scrambled, key)>

<cfoutput>
<p>BitXor(12, 10) is #BitXor(12, 10)#.</p>
<p>#secret# XOR #key# gives #scrambled#.</p>
<p>Applying the same key again gives back #restored#.</p>
</cfoutput>
