<!--- GetBaseTemplatePath returns the absolute path of the page that was requested, even when called from an included file. --->
<cfset requestedPage = GetBaseTemplatePath()>

<cfoutput>
<p>Requested page: #requestedPage#</p>
<p>File name: #GetFileFromPath(requestedPage)#</p>
<p>Folder: #GetDirectoryFromPath(requestedPage)#</p>
</cfoutput>
