<!--- StructInsert adds a key and value to a structure and, unless told otherwise, refuses to overwrite an existing key. --->
<cfset inventory = StructNew()>
<cfset StructInsert(inventory, "hammer", 12)>
<cfset StructInsert(inventory, "wrench", 7)>
<cfset message = "">

<cftry>
  <cfset StructInsert(inventory, "hammer", 30)>
  <cfcatch type="any">
    <cfset message = "The key already exists, so the value was not replaced.">
  </cfcatch>
</cftry>

<!--- With the fourth argument true, the existing value is replaced. --->
<cfset StructInsert(inventory, "wrench", 9, true)>

<cfoutput>
<p>#message#</p>
<p>Hammers: #inventory.hammer#, wrenches: #inventory.wrench#</p>
</cfoutput>
