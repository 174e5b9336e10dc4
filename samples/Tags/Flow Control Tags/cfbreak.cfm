<!--- cfbreak leaves the innermost cfloop at once, skipping its remaining passes. --->
<cfset names = "Ava,Liam,Zoe,Noah,Mia">
<cfset wanted = "Zoe">

<cfoutput>
<cfloop list="#names#" index="person">
  <p>Checking #person#...</p>
  <cfif person EQ wanted>
    <p>Found #wanted#, so the loop stops here.</p>
    <cfbreak>
  </cfif>
</cfloop>
</cfoutput>
