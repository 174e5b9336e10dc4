<!--- IsXML returns true when a string is well-formed XML text. --->
<cfset goodText = "<note><to>Sam</to><body>Lunch at noon</body></note>">
<cfset badText = "<note><to>Sam</note>">

<cfoutput>
<p>#HTMLEditFormat(goodText)# is XML: #YesNoFormat(IsXML(goodText))#</p>
<p>#HTMLEditFormat(badText)# is XML: #YesNoFormat(IsXML(badText))#</p>
</cfoutput>

<cfif IsXML(goodText)>
  <cfset note = XmlParse(goodText)>
  <cfoutput><p>Message for #note.note.to.XmlText#: #note.note.body.XmlText#</p></cfoutput>
</cfif>
