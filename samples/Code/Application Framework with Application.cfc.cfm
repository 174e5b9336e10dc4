<!--- Save this code as Application.cfc in the application's root folder; it then runs for every page of that folder and those below. --->
<!--- Application.cfc, new in ColdFusion 7, holds the settings and event handlers; an Application.cfm beside it is ignored. --->
<cfcomponent output="false">

  <!--- Settings go in the this scope, in place of the attributes of cfapplication. --->
  <cfset this.name = "TagquillShop">
  <cfset this.applicationTimeout = CreateTimeSpan(1, 0, 0, 0)>
  <cfset this.sessionManagement = true>
  <cfset this.sessionTimeout = CreateTimeSpan(0, 0, 30, 0)>
  <!--- Filters script tags out of Form, URL, Cookie and CGI values; output is still escaped with HTMLEditFormat. --->
  <cfset this.scriptProtect = "all">

  <!--- Runs once, on the application's first request; returning false keeps the application from starting. --->
  <cffunction name="onApplicationStart" returnType="boolean" output="false">
    <cfset application.siteTitle = "Corner Shop">
    <cfset application.closed = false>
    <cfset application.startedAt = Now()>
    <cfreturn true>
  </cffunction>

  <!--- Runs once at the start of each visitor's session. --->
  <cffunction name="onSessionStart" returnType="void" output="false">
    <cfset session.cart = ArrayNew(1)>
    <cfset session.startedAt = Now()>
  </cffunction>

  <!--- Runs before every page, given its path; returning false stops the request before the page runs. --->
  <cffunction name="onRequestStart" returnType="boolean" output="true">
    <cfargument name="targetPage" type="string" required="yes">
    <!--- The pages under /admin/ stay open, so the shop can be opened again. --->
    <cfif application.closed AND NOT FindNoCase("/admin/", arguments.targetPage)>
      <cfoutput><p>#application.siteTitle# is closed for maintenance. Please come back soon.</p></cfoutput>
      <cfreturn false>
    </cfif>
    <cfset request.siteTitle = application.siteTitle>
    <cfreturn true>
  </cffunction>

  <!--- Runs for any error that nothing else catches: the details go to the log, the visitor sees a short message. --->
  <cffunction name="onError" returnType="void" output="true">
    <cfargument name="exception" required="yes">
    <cfargument name="eventName" type="string" required="yes">
    <cflog file="#this.name#" type="error"
        text="#arguments.eventName# #arguments.exception.message# (#arguments.exception.detail#)">
    <cfoutput>
      <h2>Sorry, something went wrong.</h2>
      <p>The problem has been logged. Please try again later.</p>
    </cfoutput>
  </cffunction>

  <!--- Other handlers it may define: onApplicationEnd, onSessionEnd, onRequest and onRequestEnd. --->

</cfcomponent>
