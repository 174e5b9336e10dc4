<!--- cflogout logs the current user out, so the next cflogin block runs again. --->
<cfapplication name="TagquillLoginDemo">

<cfif IsDefined("url.logout")>
  <cflogout>
</cfif>

<cfoutput>
<cfif GetAuthUser() NEQ "">
  <p>You are logged in as #GetAuthUser()#.
     <a href="#CGI.SCRIPT_NAME#?logout=yes">Log out</a></p>
<cfelse>
  <p>You are logged out.</p>
</cfif>
</cfoutput>
