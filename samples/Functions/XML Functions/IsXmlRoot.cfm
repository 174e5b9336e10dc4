<!--- IsXmlRoot returns true when a value is the root element of an XML document. --->
<cfxml variable="doc">
<menu>
  <dish>Soup</dish>
  <dish>Salad</dish>
</menu>
</cfxml>

<cfoutput>
<p>doc.XmlRoot (#doc.XmlRoot.XmlName#): #IsXmlRoot(doc.XmlRoot)#</p>
<p>First dish: #IsXmlRoot(doc.menu.XmlChildren[1])#</p>
</cfoutput>
