<!--- ListFindNoCase returns the position of the element that equals a value, ignoring case (0 if none). --->
<cfset states = "NY,CA,TX,WA">
<cfset entered = "tx">

<cfoutput>
<p>States served: #states#</p>
<cfif ListFindNoCase(states, entered)>
  <p>"#entered#" matches element #ListFindNoCase(states, entered)#.</p>
<cfelse>
  <p>"#entered#" is not served.</p>
</cfif>
<p>ListFindNoCase for "or" returns #ListFindNoCase(states, "or")#.</p>
</cfoutput>
