<!--- GetHttpRequestData returns a structure with the headers, method, protocol and body of the current HTTP request. --->
<cfset req = GetHttpRequestData()>

<cfoutput>
<p>Method: #HTMLEditFormat(req.method)#</p>
<p>Protocol: #HTMLEditFormat(req.protocol)#</p>
<h3>Request headers</h3>
<ul>
<cfloop collection="#req.headers#" item="headerName">
  <li>#HTMLEditFormat(headerName)#: #HTMLEditFormat(req.headers[headerName])#</li>
</cfloop>
</ul>
</cfoutput>
