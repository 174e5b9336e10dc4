<!--- GetAuthUser returns the name of the user who is logged in through cflogin or web server authentication. --->
<!--- A real login page checks the form values against a user store; this one logs in a fixed demo user. --->
<cflogin>
  <cfloginuser name="jsmith" password="demoPassword" roles="editor">
</cflogin>

<cfoutput>
<cfif Len(GetAuthUser())>
  <p>Welcome back, #GetAuthUser()#.</p>
<cfelse>
  <p>Nobody is logged in.</p>
</cfif>
</cfoutput>
