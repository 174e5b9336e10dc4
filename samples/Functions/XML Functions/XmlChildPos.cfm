<!--- XmlChildPos returns the position, among an element's children, of the n-th child with a given name (-1 if absent). --->
<cfxml variable="doc">
<list>
  <item>one</item>
  <note>a remark</note>
  <item>two</item>
  <item>three</item>
</list>
</cfxml>

<cfset pos = XmlChildPos(doc.list, "item", 2)>

<cfoutput>
<p>The second item element is child number #pos# of list.</p>
<p>Its text: #doc.list.XmlChildren[pos].XmlText#</p>
<p>Position of a missing price element: #XmlChildPos(doc.list, "price", 1)#</p>
</cfoutput>
