<!--- GetSOAPRequest returns the SOAP request as an XML object: in a web service, or on the client after a call. --->
<!--- Set wsdlUrl to the WSDL address of a web service that has a getQuote method. --->
<cfset wsdlUrl = "http://www.example.com/services/StockService.cfc?wsdl">
<cfset ws = CreateObject("webservice", wsdlUrl)>
<cfset price = ws.getQuote("ACME")>

<cfset sentRequest = GetSOAPRequest(ws)>

<cfoutput>
<p>ACME costs #price#.</p>
<h3>The SOAP request that was sent</h3>
<pre>#HTMLEditFormat(ToString(sentRequest))#</pre>
</cfoutput>
