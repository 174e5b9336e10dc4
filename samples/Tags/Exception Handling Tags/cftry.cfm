<!--- cftry marks a block of code whose errors are handled by the cfcatch blocks at its end. --->
<cfset settingsFile = GetTempDirectory() & "no_such_settings.txt">

<cftry>
  <cffile action="read" file="#settingsFile#" variable="settings">
  <cfoutput><p>Read #Len(settings)# characters of settings.</p></cfoutput>
  <cfcatch type="Any">
    <cfset settings = "">
    <cfoutput>
    <p>The settings file could not be read, so defaults are used.</p>
    <p>Reason: #cfcatch.message#</p>
    </cfoutput>
  </cfcatch>
</cftry>
