<!--- IsBinary returns true when a value holds binary data rather than text or numbers. --->
<cfset greeting = "Hello, world">
<cfset encoded = ToBase64(greeting)>
<cfset raw = ToBinary(encoded)>

<cfoutput>
<p>"#greeting#" is binary: #YesNoFormat(IsBinary(greeting))#</p>
<p>The Base64 text "#encoded#" is binary: #YesNoFormat(IsBinary(encoded))#</p>
<p>The decoded value is binary: #YesNoFormat(IsBinary(raw))#</p>
<cfif IsBinary(raw)>
  <p>It holds #Len(raw)# bytes.</p>
</cfif>
</cfoutput>
