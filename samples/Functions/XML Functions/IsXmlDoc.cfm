<!--- IsXmlDoc returns true when a value is an XML document object. --->
<cfset xmlText = "<colors><color>red</color><color>blue</color></colors>">
<cfset doc = XmlParse(xmlText)>

<cfoutput>
<p>Parsed document: #IsXmlDoc(doc)#</p>
<p>Its root element: #IsXmlDoc(doc.XmlRoot)#</p>
<p>The original text: #IsXmlDoc(xmlText)#</p>
</cfoutput>
