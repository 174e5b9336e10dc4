<!--- ToString converts a simple value, binary data or an XML document object into a string. --->
<cfset bytes = CharsetDecode("Plain text again", "utf-8")>
<cfset doc = XmlParse("<note><to>Sam</to><body>Call me</body></note>")>

<cfoutput>
<p>A number as a string: #ToString(3.5 * 2)#</p>
<p>Binary as a string: #ToString(bytes, "utf-8")#</p>
<p>XML as a string:</p>
<pre>#HTMLEditFormat(ToString(doc))#</pre>
</cfoutput>
