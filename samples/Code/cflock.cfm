<!--- cflock makes requests take turns at code that reads or writes shared data such as the application scope. --->
<!--- Demo only: leave this line out in your application, whose Application.cfm or Application.cfc names it. --->
<cfapplication name="TagquillLockDemo">

<cflock scope="application" type="exclusive" timeout="10">
  <cfif NOT IsDefined("application.hitCount")>
    <cfset application.hitCount = 0>
  </cfif>
  <cfset application.hitCount = application.hitCount + 1>
</cflock>

<cflock scope="application" type="readOnly" timeout="10">
  <cfset hits = application.hitCount>
</cflock>

<cfoutput>
<p>This application has served #hits# page(s).</p>
</cfoutput>
