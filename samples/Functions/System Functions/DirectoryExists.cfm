<!--- DirectoryExists returns true when a directory exists at the given absolute path on the server. --->
<cfset pageDir = GetDirectoryFromPath(GetCurrentTemplatePath())>
<cfset tempDir = GetTempDirectory()>
<cfset missingDir = pageDir & "no_such_folder">

<cfoutput>
<ul>
  <li>#pageDir# exists: #YesNoFormat(DirectoryExists(pageDir))#</li>
  <li>#tempDir# exists: #YesNoFormat(DirectoryExists(tempDir))#</li>
  <li>#missingDir# exists: #YesNoFormat(DirectoryExists(missingDir))#</li>
</ul>
</cfoutput>
