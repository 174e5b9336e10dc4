<!--- GetSOAPResponseHeader returns, after a web service call, one header of the SOAP response. --->
<!--- Set wsdlUrl to the WSDL address of a web service whose getQuote reply carries a QuoteTime header. --->
<cfset wsdlUrl = "http://www.example.com/services/StockService.cfc?wsdl">
<cfset ws = CreateObject("webservice", wsdlUrl)>
<cfset price = ws.getQuote("ACME")>

<cfset quoteTime = GetSOAPResponseHeader(ws, "http://example.com/stock", "QuoteTime")>
<cfset headerXml = GetSOAPResponseHeader(ws, "http://example.com/stock", "QuoteTime", true)>

<cfoutput>
<p>ACME costs #price#, quoted at #HTMLEditFormat(quoteTime)#.</p>
<pre>#HTMLEditFormat(ToString(headerXml))#</pre>
</cfoutput>
