<!--- StructKeyList returns the top-level key names of a structure as a list. --->
<cfset contact = StructNew()>
<cfset contact["firstName"] = "Nora">
<cfset contact["lastName"] = "Quinn">
<cfset contact["city"] = "Dublin">

<cfoutput>
<p>Keys: #StructKeyList(contact)#</p>
<p>Keys separated by semicolons: #StructKeyList(contact, ";")#</p>
<dl>
<cfloop index="key" list="#ListSort(StructKeyList(contact), 'textnocase')#">
  <dt>#key#</dt><dd>#contact[key]#</dd>
</cfloop>
</dl>
</cfoutput>
