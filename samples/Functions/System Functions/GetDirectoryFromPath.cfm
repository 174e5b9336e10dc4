<!--- GetDirectoryFromPath returns the directory part of a path, ending with a path separator. --->
<cfset fullPath = GetCurrentTemplatePath()>
<cfset folder = GetDirectoryFromPath(fullPath)>

<cfoutput>
<p>Full path: #fullPath#</p>
<p>Directory: #folder#</p>
<p>A file beside this page would be: #folder#settings.ini</p>
</cfoutput>
