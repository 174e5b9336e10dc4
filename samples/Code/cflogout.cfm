<!--- cflogout logs the current user out, so the next cflogin block runs again. --->
<!--- Demo only: leave this line out in your application, whose Application.cfm or Application.cfc names it. --->
<cfapplication name="TagquillLoginDemo">

<cfif IsDefined("url.logout")>
  <cflogout>
<cfelse>
  <!--- Log a guest in, as cfloginuser.cfm does, so there is someone to log out. --->
  <cflogin>
    <cfloginuser name="guest" password="guest" roles="reader">
  </cflogin>
</cfif>

<cfoutput>
<cfif GetAuthUser() NEQ "">
  <p>You are logged in as #GetAuthUser()#.
     <a href="#CGI.SCRIPT_NAME#?logout=yes">Log out</a></p>
<cfelse>
  <p>You are logged out. <a href="#CGI.SCRIPT_NAME#">Log in again</a></p>
</cfif>
</cfoutput>
