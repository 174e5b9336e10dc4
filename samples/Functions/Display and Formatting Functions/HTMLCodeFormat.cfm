<!--- HTMLCodeFormat escapes HTML special characters and wraps the result in a pre block so code shows as typed. --->
<cfset snippet = '<a href="page.cfm?id=3&sort=asc">Open record</a>'>

<cfoutput>
<p>The link is written like this:</p>
#HTMLCodeFormat(snippet)#
<p>And it looks like this: #snippet#</p>
</cfoutput>
