<!--- A members area: Application.cfm turns on sessions and shows a login form until the user signs in. --->
<!--- This sample holds three files; copy each section below into its own file in one folder. --->

<!--- ===== File 1 of 3: Application.cfm (runs before every page in the folder) ===== --->
<cfapplication name="MembersArea" sessionManagement="yes"
    sessionTimeout="#CreateTimeSpan(0, 0, 30, 0)#">

<cflock scope="session" type="exclusive" timeout="10">
  <cfparam name="session.loggedIn" default="false">
  <cfparam name="session.userName" default="">

  <cfif IsDefined("url.logout")>
    <cfset session.loggedIn = false>
    <cfset session.userName = "">
  </cfif>

  <cfset loginError = "">
  <cfif IsDefined("form.loginName") AND IsDefined("form.loginPassword")>
    <!--- Replace this check with a lookup in your own user table. --->
    <cfif form.loginName EQ "demo" AND Compare(form.loginPassword, "secret") EQ 0>
      <cfset session.loggedIn = true>
      <cfset session.userName = form.loginName>
    <cfelse>
      <cfset loginError = "The name or password is wrong.">
    </cfif>
  </cfif>

  <cfset isLoggedIn = session.loggedIn>
</cflock>

<cfif NOT isLoggedIn>
  <cfinclude template="loginForm.cfm">
  <cfabort>
</cfif>
<!--- ===== End of Application.cfm ===== --->

<!--- ===== File 2 of 3: loginForm.cfm (shown by Application.cfm to visitors) ===== --->
<cfoutput>
  <h2>Members only</h2>
  <cfif Len(loginError)>
    <p style="color: red;">#loginError#</p>
  </cfif>
  <form action="#CGI.SCRIPT_NAME#" method="post">
    <p>Name: <input type="text" name="loginName"></p>
    <p>Password: <input type="password" name="loginPassword"></p>
    <p><input type="submit" value="Log in"></p>
  </form>
</cfoutput>
<!--- ===== End of loginForm.cfm ===== --->

<!--- ===== File 3 of 3: index.cfm (a page only logged-in users see) ===== --->
<cflock scope="session" type="readonly" timeout="10">
  <cfset currentUser = session.userName>
</cflock>
<cfoutput>
  <h2>Welcome back, #HTMLEditFormat(currentUser)#!</h2>
  <p>This page is protected by Application.cfm.</p>
  <p><a href="index.cfm?logout=1">Log out</a></p>
</cfoutput>
<!--- ===== End of index.cfm ===== --->
