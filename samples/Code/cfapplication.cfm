<!--- cfapplication names the application and turns on session (and optionally client) variables for its pages. --->
<!--- In an application it stands once, in Application.cfm, so that every page shares it; here it runs on its own page as a demo. --->
<cfapplication name="TagquillDemo"
  sessionManagement="yes"
  sessionTimeout="#CreateTimeSpan(0, 0, 20, 0)#"
  applicationTimeout="#CreateTimeSpan(1, 0, 0, 0)#">

<cflock scope="session" type="exclusive" timeout="10">
  <cfparam name="session.pageViews" default="0">
  <cfset session.pageViews = session.pageViews + 1>
  <cfset views = session.pageViews>
</cflock>

<cfoutput>
<p>Application: #application.applicationName#</p>
<p>You have opened #views# page(s) in this session.</p>
</cfoutput>
