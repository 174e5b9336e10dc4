<!--- BinaryEncode renders binary data as a Hex, UU or Base64 string. --->
<cfset bytes = CharsetDecode("Tagquill", "us-ascii")>

<cfoutput>
<p>As Hex: #BinaryEncode(bytes, "Hex")#</p>
<p>As Base64: #BinaryEncode(bytes, "Base64")#</p>
<p>As UU: #HTMLEditFormat(BinaryEncode(bytes, "UU"))#</p>
</cfoutput>
