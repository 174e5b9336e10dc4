<!--- XmlFormat escapes the characters that are special in XML so text can be placed inside an XML document. --->
<cfset comment = 'Tom wrote "5 < 6 & 7 > 3" and it''s true'>
<cfset xmlText = "<feedback><text>" & XmlFormat(comment) & "</text></feedback>">
<cfset feedback = XmlParse(xmlText)>

<cfoutput>
<p>Original: #HTMLEditFormat(comment)#</p>
<p>Escaped: #HTMLEditFormat(XmlFormat(comment))#</p>
<p>Read back from the XML: #HTMLEditFormat(feedback.feedback.text.XmlText)#</p>
</cfoutput>
