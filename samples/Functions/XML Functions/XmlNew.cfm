<!--- XmlNew creates an empty XML document object; pass true to make its names case-sensitive. --->
<cfset doc = XmlNew()>
<cfset doc.XmlRoot = XmlElemNew(doc, "settings")>
<cfset doc.settings.XmlAttributes["version"] = "1">

<cfset option = XmlElemNew(doc, "option")>
<cfset option.XmlAttributes["name"] = "theme">
<cfset option.XmlText = "dark">
<cfset ArrayAppend(doc.settings.XmlChildren, option)>

<cfset strictDoc = XmlNew(true)>

<cfoutput>
<p>Both are XML documents: #IsXmlDoc(doc)# and #IsXmlDoc(strictDoc)#</p>
<pre>#HTMLEditFormat(ToString(doc))#</pre>
</cfoutput>
