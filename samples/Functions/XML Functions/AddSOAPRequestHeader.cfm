<!--- AddSOAPRequestHeader attaches a SOAP header to a web service object; the header is sent with its next call. --->
<!--- Set wsdlUrl to the WSDL address of a web service that has a getBalance method and expects an ApiKey header. --->
<cfset wsdlUrl = "http://www.example.com/services/AccountService.cfc?wsdl">
<cfset ws = CreateObject("webservice", wsdlUrl)>

<!--- The key lives in a settings file outside the web root, never in the page: an apiKey= line in its [services] section. --->
<cfset apiKey = GetProfileString(ExpandPath("/") & "../settings/site.ini", "services", "apiKey")>

<cfset AddSOAPRequestHeader(ws, "http://example.com/auth", "ApiKey", apiKey, false)>
<cfset balance = ws.getBalance("A-1001")>

<cfoutput>
<p>The service answered: #HTMLEditFormat(balance)#</p>
</cfoutput>
