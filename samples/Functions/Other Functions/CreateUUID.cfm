<!--- CreateUUID generates a unique 35-character identifier, handy for record keys and tokens. --->
<cfoutput>
<ul>
<cfloop index="i" from="1" to="3">
  <cfset id = CreateUUID()>
  <li>#id# (#Len(id)# characters)</li>
</cfloop>
</ul>
</cfoutput>
