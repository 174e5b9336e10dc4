<!--- ToBase64 encodes a string or binary value as Base64 text. --->
<cfset credentials = "demoUser:demoPass">
<cfset encoded = ToBase64(credentials, "utf-8")>

<cfoutput>
<p>Original: #credentials#</p>
<p>Base64: #encoded#</p>
<p>Header value for basic authentication: Basic #encoded#</p>
</cfoutput>
