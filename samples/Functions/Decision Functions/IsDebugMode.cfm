<!--- IsDebugMode returns true when debugging output is turned on for the current request. --->
<!--- Turn on debugging output in the ColdFusion Administrator, Debugging Settings, to see the other branch. --->
<cfoutput>
<cfif IsDebugMode()>
  <p>Debugging is on: execution times and variables will follow this page.</p>
<cfelse>
  <p>Debugging is off for this request.</p>
</cfif>
<p>IsDebugMode() returned #IsDebugMode()#.</p>
</cfoutput>
