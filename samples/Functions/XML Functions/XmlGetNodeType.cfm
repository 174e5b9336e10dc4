<!--- XmlGetNodeType returns the DOM type of an XML node, such as DOCUMENT_NODE, ELEMENT_NODE or ATTRIBUTE_NODE. --->
<cfxml variable="doc">
<order id="7">
  <item>Pen</item>
</order>
</cfxml>

<cfset idNodes = XmlSearch(doc, "/order/@id")>

<cfoutput>
<p>doc: #XmlGetNodeType(doc)#</p>
<p>doc.order: #XmlGetNodeType(doc.order)#</p>
<p>doc.order.item: #XmlGetNodeType(doc.order.item)#</p>
<p>The id attribute: #XmlGetNodeType(idNodes[1])#</p>
</cfoutput>
