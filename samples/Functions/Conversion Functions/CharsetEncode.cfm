<!--- CharsetEncode converts a binary object into a string, reading its bytes with the named character set. --->
<!--- These bytes spell "Welcome" in UTF-8 --->
<cfset bytes = BinaryDecode("57656C636F6D65", "Hex")>
<cfset text = CharsetEncode(bytes, "utf-8")>

<cfoutput>
<p>The #Len(bytes)# bytes decode to the text: #text#</p>
</cfoutput>
