<!--- cfhttpparam adds a header, form field, URL value, cookie, file or body to the request that cfhttp sends. --->
<!--- Set url to a page on your own server that accepts a posted form. --->
<cfhttp url="http://www.example.com/search.cfm" method="post" timeout="20">
  <cfhttpparam type="header" name="Accept-Language" value="en">
  <cfhttpparam type="formField" name="keyword" value="ColdFusion">
  <cfhttpparam type="formField" name="maxResults" value="10">
  <cfhttpparam type="cookie" name="visitor" value="Ada">
</cfhttp>

<cfoutput>
<p>The server answered with status #HTMLEditFormat(cfhttp.statusCode)#.</p>
<pre>#HTMLEditFormat(Left(cfhttp.fileContent, 300))#</pre>
</cfoutput>
