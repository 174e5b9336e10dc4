<!--- GetTempFile creates an empty file with a unique name in a directory and returns its full path. --->
<cfset tempPath = GetTempFile(GetTempDirectory(), "rep")>

<cffile action="write" file="#tempPath#" output="Report created on #DateFormat(Now(), 'yyyy-mm-dd')#">
<cffile action="read" file="#tempPath#" variable="contents">

<cfoutput>
<p>Temporary file: #tempPath#</p>
<p>It contains: #contents#</p>
</cfoutput>

<cffile action="delete" file="#tempPath#">
