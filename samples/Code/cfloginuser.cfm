<!--- cfloginuser, inside cflogin, marks a user as logged in and gives the user a list of roles. --->
<!--- Demo only: leave this line out in your application, whose Application.cfm or Application.cfc names it. --->
<cfapplication name="TagquillLoginDemo">

<cflogin>
  <!--- A real site would check the name and password against a database. --->
  <cfloginuser name="guest" password="guest" roles="reader,commenter">
</cflogin>

<cfoutput>
<p>Logged in as #GetAuthUser()#.</p>
<p>Can comment: #YesNoFormat(IsUserInRole("commenter"))#</p>
<p>Can edit: #YesNoFormat(IsUserInRole("editor"))#</p>
</cfoutput>
