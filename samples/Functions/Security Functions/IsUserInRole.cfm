<!--- IsUserInRole tells whether the logged-in user belongs to a role given by cfloginuser. --->
<!--- A real login page checks the form values against a user store; this one logs in a fixed demo user. --->
<cflogin>
  <cfloginuser name="mlopez" password="demoPassword" roles="reader,editor">
</cflogin>

<cfoutput>
<p>User: #GetAuthUser()#</p>
<cfif IsUserInRole("editor")>
  <p>You may edit articles.</p>
</cfif>
<cfif IsUserInRole("admin")>
  <p>You may manage user accounts.</p>
<cfelse>
  <p>Account management is for administrators only.</p>
</cfif>
</cfoutput>
