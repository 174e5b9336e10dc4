<!--- IsXmlElem returns true when a value is an XML element. --->
<cfxml variable="doc">
<team name="Blue">
  <player>Ana</player>
  <player>Ben</player>
</team>
</cfxml>

<cfoutput>
<p>doc.team: #IsXmlElem(doc.team)#</p>
<p>First player: #IsXmlElem(doc.team.XmlChildren[1])#</p>
<p>The whole document: #IsXmlElem(doc)#</p>
<p>The name attribute value: #IsXmlElem(doc.team.XmlAttributes.name)#</p>
</cfoutput>
