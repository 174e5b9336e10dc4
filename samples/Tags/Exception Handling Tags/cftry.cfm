<!--- cftry marks a block of code whose errors are handled by the cfcatch blocks at its end. --->
<cfset settingsFile = GetTempDirectory() & "no_such_settings.txt">

<cftry>
  <cffile action="read" file="#settingsFile#" variable="settings">
  <cfoutput><p>Read #Len(settings)# characters of settings.</p></cfoutput>
  <cfcatch type="Any">
    <cfset settings = "">
    <!--- The reason names the server's paths: it goes to the log, not to the visitor. --->
    <cflog file="settings" type="warning" text="Settings not read: #cfcatch.message#">
    <p>The settings file could not be read, so defaults are used.</p>
  </cfcatch>
</cftry>
