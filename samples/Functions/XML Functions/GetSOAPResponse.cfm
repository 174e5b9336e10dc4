<!--- GetSOAPResponse returns, after a web service call, the SOAP response that came back as an XML object. --->
<!--- Set wsdlUrl to the WSDL address of a web service that has a getQuote method. --->
<cfset wsdlUrl = "http://www.example.com/services/StockService.cfc?wsdl">
<cfset ws = CreateObject("webservice", wsdlUrl)>
<cfset price = ws.getQuote("ACME")>

<cfset reply = GetSOAPResponse(ws)>

<cfoutput>
<p>ACME costs #price#.</p>
<p>Root element of the reply: #reply.XmlRoot.XmlName#</p>
<pre>#HTMLEditFormat(ToString(reply))#</pre>
</cfoutput>
