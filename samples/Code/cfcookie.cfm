<!--- cfcookie writes a cookie to the browser, or deletes one with expires="now". --->
<cfif IsDefined("cookie.visitCount") AND IsNumeric(cookie.visitCount)>
  <cfset visits = cookie.visitCount + 1>
<cfelse>
  <cfset visits = 1>
</cfif>

<!--- Keep the cookie for 30 days. --->
<cfcookie name="visitCount" value="#visits#" expires="30">

<cfoutput>
<p>You have visited this page #visits# time(s).</p>
</cfoutput>
