<!--- URLDecode turns a URL-encoded string back into plain text. --->
<cfset encoded = "search%3Dblue%20shoes%26size%3D42">
<cfset plain = URLDecode(encoded)>

<cfoutput>
<p>Encoded: #encoded#</p>
<p>Decoded: #HTMLEditFormat(plain)#</p>
</cfoutput>
