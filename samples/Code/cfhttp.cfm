<!--- cfhttp sends an HTTP request from the server and stores the response in the cfhttp structure. --->
<!--- Set url to a web address that this server can reach. --->
<cfhttp url="http://www.example.com/" method="get" timeout="20">

<cfoutput>
<p>Status: #HTMLEditFormat(cfhttp.statusCode)#</p>
<p>Type: #HTMLEditFormat(cfhttp.mimeType)#</p>
<p>Length: #Len(cfhttp.fileContent)# characters</p>
<pre>#HTMLEditFormat(Left(cfhttp.fileContent, 300))#</pre>
</cfoutput>
