<!--- cflogin holds the code that logs a user in; its body runs only while nobody is logged in. --->
<!--- Demo only: leave this line out in your application, whose Application.cfm or Application.cfc names it. --->
<cfapplication name="TagquillLoginDemo">

<cflogin>
  <!--- IsDefined keeps a missing field from throwing; Compare matches the password's case exactly. --->
  <!--- Replace the fixed name and password with a lookup in your own user table. --->
  <cfif IsDefined("form.userName") AND IsDefined("form.password")
      AND form.userName EQ "demo" AND Compare(form.password, "demo") EQ 0>
    <cfloginuser name="#form.userName#" password="#form.password#" roles="member">
  <cfelse>
    <cfoutput>
    <form action="#CGI.SCRIPT_NAME#" method="post">
      <p>User name: <input type="text" name="userName"> (try demo)</p>
      <p>Password: <input type="password" name="password"> (try demo)</p>
      <p><input type="submit" value="Log in"></p>
    </form>
    </cfoutput>
    <cfabort>
  </cfif>
</cflogin>

<cfoutput>
<p>Welcome, #HTMLEditFormat(GetAuthUser())#. You are logged in.</p>
</cfoutput>
