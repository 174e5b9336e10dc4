<!--- ExpandPath converts a path relative to the current page into an absolute path on the server. --->
<cfset currentFolder = ExpandPath(".")>
<cfset imagesFolder = ExpandPath("images")>
<cfset parentFolder = ExpandPath("../")>
<cfset settingsFile = ExpandPath("config/settings.ini")>

<cfoutput>
<ul>
  <li>This folder: #currentFolder#</li>
  <li>Images subfolder: #imagesFolder#</li>
  <li>Parent folder: #parentFolder#</li>
  <li>Settings file: #settingsFile#</li>
</ul>
</cfoutput>
