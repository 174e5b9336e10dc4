<!--- cfntauthenticate checks a user name and password against a Windows NT domain (ColdFusion on Windows only). --->
<!--- Set domain to your Windows domain. --->
<cfif IsDefined("form.userName") AND IsDefined("form.password")>
  <cfntauthenticate username="#form.userName#" password="#form.password#"
    domain="YOURDOMAIN" result="ntLogin" listGroups="yes" throwOnError="no">
  <cfoutput>
  <p>Authenticated: #YesNoFormat(ntLogin.auth)# (#ntLogin.status#)</p>
  <cfif ntLogin.auth><p>Groups: #ntLogin.groups#</p></cfif>
  </cfoutput>
<cfelse>
  <cfform name="ntForm">
    <p>User name: <cfinput type="text" name="userName" required="yes" /></p>
    <p>Password: <cfinput type="password" name="password" required="yes" /></p>
    <cfinput type="submit" name="check" value="Check" />
  </cfform>
</cfif>
