<!--- GetFileFromPath returns the file name part of a path, without the directory. --->
<cfset fullPath = GetCurrentTemplatePath()>
<cfset fileName = GetFileFromPath(fullPath)>

<cfoutput>
<p>Full path: #fullPath#</p>
<p>File name: #fileName#</p>
<p>Name without extension: #ListFirst(fileName, ".")#</p>
</cfoutput>
