<!--- ToBase64 encodes a string or binary value as Base64 text. --->
<!--- Base64 is an encoding, not encryption: anyone can decode it with ToString(ToBinary(...)). --->
<!--- Basic authentication sends the name and password this way, so use it only over HTTPS. --->
<cfset loginPair = "demoUser:demoPass">
<cfset encoded = ToBase64(loginPair, "utf-8")>

<cfoutput>
<p>Base64: #encoded#</p>
<p>Header value for basic authentication: Basic #encoded#</p>
<p>Decoded again by anyone: #ToString(ToBinary(encoded), "utf-8")#</p>
</cfoutput>
