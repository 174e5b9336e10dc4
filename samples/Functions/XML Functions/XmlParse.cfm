<!--- XmlParse turns XML text into an XML document object whose elements can be read like structures. --->
<cfsavecontent variable="xmlText"><staff>
  <employee dept="Sales"><name>Rita</name></employee>
  <employee dept="IT"><name>Omar</name></employee>
</staff></cfsavecontent>

<cfset staff = XmlParse(Trim(xmlText))>
<cfset people = staff.XmlRoot.XmlChildren>

<cfoutput>
<p>Root element: #staff.XmlRoot.XmlName#</p>
<ul>
<cfloop index="i" from="1" to="#ArrayLen(people)#">
  <li>#people[i].name.XmlText# (#people[i].XmlAttributes.dept#)</li>
</cfloop>
</ul>
</cfoutput>
