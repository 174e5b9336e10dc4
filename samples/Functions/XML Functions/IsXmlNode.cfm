<!--- IsXmlNode returns true when a value is an XML DOM node, such as an element or an attribute node. --->
<cfxml variable="doc">
<city country="NL">
  <name>Utrecht</name>
</city>
</cfxml>

<cfset countryNodes = XmlSearch(doc, "/city/@country")>

<cfoutput>
<p>The name element: #IsXmlNode(doc.city.name)#</p>
<p>The country attribute node: #IsXmlNode(countryNodes[1])#</p>
<p>The text of the name element: #IsXmlNode(doc.city.name.XmlText)#</p>
</cfoutput>
