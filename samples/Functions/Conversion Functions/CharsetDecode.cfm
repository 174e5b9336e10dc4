<!--- CharsetDecode converts a string into a binary object, using the named character set to produce the bytes. --->
<cfset word = "Hello">
<cfset utf8Bytes = CharsetDecode(word, "utf-8")>
<!--- "utf-16" would put a 2-byte byte-order mark in front; "utf-16be" gives just the characters. --->
<cfset utf16Bytes = CharsetDecode(word, "utf-16be")>

<cfoutput>
<p>"#word#" takes #Len(utf8Bytes)# bytes in UTF-8: #BinaryEncode(utf8Bytes, "Hex")#</p>
<p>"#word#" takes #Len(utf16Bytes)# bytes in UTF-16BE: #BinaryEncode(utf16Bytes, "Hex")#</p>
</cfoutput>
