<!--- ListFind returns the position of the element that exactly equals a value, matching case (0 if none). --->
<cfset roles = "admin,editor,viewer">
<cfset userRole = "editor">

<cfoutput>
<p>Known roles: #roles#</p>
<cfif ListFind(roles, userRole)>
  <p>"#userRole#" is role number #ListFind(roles, userRole)#.</p>
<cfelse>
  <p>"#userRole#" is not a known role.</p>
</cfif>
<p>ListFind for "Editor" returns #ListFind(roles, "Editor")#, because case must match.</p>
</cfoutput>
