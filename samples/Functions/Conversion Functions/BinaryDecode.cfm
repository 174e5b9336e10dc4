<!--- BinaryDecode turns a Hex, UU or Base64 encoded string back into binary data. --->
<cfset hexText = "436F6C64467573696F6E">
<cfset bytes = BinaryDecode(hexText, "Hex")>

<cfoutput>
<p>Hex input: #hexText#</p>
<p>Decoded to #Len(bytes)# bytes, which read as text: #ToString(bytes)#</p>
</cfoutput>
