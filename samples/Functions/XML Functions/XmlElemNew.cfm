<!--- XmlElemNew creates a new element that belongs to an XML document object. --->
<cfset doc = XmlNew()>
<cfset doc.XmlRoot = XmlElemNew(doc, "contacts")>

<cfset person = XmlElemNew(doc, "person")>
<cfset person.XmlAttributes["name"] = "Ada">
<cfset person.XmlText = "ada@example.com">
<cfset ArrayAppend(doc.contacts.XmlChildren, person)>

<cfset person = XmlElemNew(doc, "person")>
<cfset person.XmlAttributes["name"] = "Grace">
<cfset person.XmlText = "grace@example.com">
<cfset ArrayAppend(doc.contacts.XmlChildren, person)>

<cfoutput>
<pre>#HTMLEditFormat(ToString(doc))#</pre>
</cfoutput>
