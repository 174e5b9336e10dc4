<!--- cflogin holds the code that logs a user in; its body runs only while nobody is logged in. --->
<cfapplication name="TagquillLoginDemo">

<cflogin>
  <cfif IsDefined("form.userName") AND form.userName EQ "demo" AND form.password EQ "demo">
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
<p>Welcome, #GetAuthUser()#. You are logged in.</p>
</cfoutput>
