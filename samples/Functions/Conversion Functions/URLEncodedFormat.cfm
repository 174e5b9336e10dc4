<!--- URLEncodedFormat escapes a string so that it can be passed safely in a URL query string. --->
<cfset searchTerm = "fish & chips / 2 people">

<cfoutput>
<p>Encoded value: #URLEncodedFormat(searchTerm)#</p>
<p><a href="search.cfm?q=#URLEncodedFormat(searchTerm)#">Search for "#HTMLEditFormat(searchTerm)#"</a></p>
</cfoutput>
