<!--- XmlValidate checks XML against a DTD or XML Schema and returns a structure with the status and any errors. --->
<cfsavecontent variable="schema"><xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="order">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="item" type="xs:string" maxOccurs="unbounded"/>
      </xs:sequence>
      <xs:attribute name="id" type="xs:integer" use="required"/>
    </xs:complexType>
  </xs:element>
</xs:schema></cfsavecontent>

<cfset orderText = '<order id="abc"><item>Pen</item></order>'>
<cfset result = XmlValidate(orderText, schema)>

<cfoutput>
<p>Valid: #YesNoFormat(result.status)#</p>
<ul>
<cfloop index="i" from="1" to="#ArrayLen(result.errors)#">
  <li>#HTMLEditFormat(result.errors[i])#</li>
</cfloop>
</ul>
</cfoutput>
