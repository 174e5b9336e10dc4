<!--- cfparam makes sure a variable exists, giving it a default value, and can check its type. --->
<cfparam name="url.page" default="1" type="numeric">
<cfparam name="url.sortOrder" default="name">
<cfparam name="greeting" default="Hello">

<cfoutput>
<p>#greeting#! You are on page #url.page#, sorted by #HTMLEditFormat(url.sortOrder)#.</p>
<p><a href="#CGI.SCRIPT_NAME#?page=#url.page + 1#">Next page</a></p>
</cfoutput>
