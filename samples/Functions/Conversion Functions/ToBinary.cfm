<!--- ToBinary converts Base64 encoded text into binary data. --->
<cfset encoded = ToBase64("Binary data from Base64")>
<cfset bytes = ToBinary(encoded)>

<cfoutput>
<p>Base64 text: #encoded#</p>
<p>Is the result binary? #YesNoFormat(IsBinary(bytes))#</p>
<p>Number of bytes: #Len(bytes)#</p>
<p>Read back as a string: #ToString(bytes)#</p>
</cfoutput>
