<!--- IsXmlAttribute returns true when a value is an XML attribute node, such as one returned by XmlSearch. --->
<cfxml variable="doc">
<book id="42">
  <title>Learning CFML</title>
</book>
</cfxml>

<cfset idNodes = XmlSearch(doc, "/book/@id")>

<cfoutput>
<p>Attribute node from XmlSearch: #IsXmlAttribute(idNodes[1])#</p>
<p>The book element: #IsXmlAttribute(doc.book)#</p>
<p>The attribute value as a string: #IsXmlAttribute(doc.book.XmlAttributes.id)#</p>
</cfoutput>
