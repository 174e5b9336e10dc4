<!--- StructFindValue searches a structure and everything nested in it for keys that hold a given simple value. --->
<cfset staff = StructNew()>
<cfset staff["ann"] = StructNew()>
<cfset staff["ann"]["office"] = "Denver">
<cfset staff["raj"] = StructNew()>
<cfset staff["raj"]["office"] = "Austin">
<cfset staff["eva"] = StructNew()>
<cfset staff["eva"]["office"] = "Denver">

<!--- "all" returns every match; each match has key, path and owner keys. --->
<cfset matches = StructFindValue(staff, "Denver", "all")>

<cfoutput>
<p>People in the Denver office:</p>
<ul>
<cfloop index="i" from="1" to="#ArrayLen(matches)#">
  <li>#matches[i].path# (key #matches[i].key#)</li>
</cfloop>
</ul>
</cfoutput>
