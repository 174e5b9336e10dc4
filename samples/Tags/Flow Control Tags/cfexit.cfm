<!--- cfexit leaves a custom tag early; save this file as greet.cfm and call it with cf_greet. --->
<!--- Call it from another page with <cf_greet name="Ann">. --->
<cfif thisTag.executionMode EQ "end">
  <cfexit method="exitTag">
</cfif>

<cfif NOT IsDefined("attributes.name") OR Len(Trim(attributes.name)) EQ 0>
  <p>No name was given, so there is no greeting.</p>
  <cfexit method="exitTag">
</cfif>

<cfoutput>
  <p>Hello, #HTMLEditFormat(attributes.name)#!</p>
</cfoutput>
