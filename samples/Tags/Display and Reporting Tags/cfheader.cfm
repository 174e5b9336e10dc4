<!--- cfheader adds an HTTP header to the response, or sets its status code. --->
<cfheader name="Cache-Control" value="no-cache">
<cfheader name="X-Generated-By" value="Order status page">
<cfparam name="url.orderID" default="">

<cfif Len(url.orderID) EQ 0>
  <cfheader statusCode="404" statusText="Not Found">
  <p>No order was given, so the page answered with status 404.</p>
<cfelse>
  <cfoutput><p>Order #HTMLEditFormat(url.orderID)# is on its way.</p></cfoutput>
</cfif>
