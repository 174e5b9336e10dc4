<!--- StructFindKey searches a structure and everything nested in it for keys with a given name. --->
<cfset company = StructNew()>
<cfset company["sales"] = StructNew()>
<cfset company["sales"]["phone"] = "555-0101">
<cfset company["support"] = StructNew()>
<cfset company["support"]["phone"] = "555-0199">
<cfset company["support"]["hours"] = "9 to 5">

<!--- "all" returns every match; each match has value, path and owner keys. --->
<cfset matches = StructFindKey(company, "phone", "all")>

<cfoutput>
<p>Found #ArrayLen(matches)# phone numbers:</p>
<ul>
<cfloop index="i" from="1" to="#ArrayLen(matches)#">
  <li>#matches[i].path# = #matches[i].value#</li>
</cfloop>
</ul>
</cfoutput>
