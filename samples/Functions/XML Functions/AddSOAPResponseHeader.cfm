<!--- AddSOAPResponseHeader, inside a CFC method called as a web service, adds a SOAP header to the reply. --->
<!--- Save this code as StockService.cfc in a web folder and call getQuote as a web service; the caller reads QuoteTime with GetSOAPResponseHeader. --->
<cfcomponent>
  <cffunction name="getQuote" access="remote" returntype="numeric" output="false">
    <cfargument name="symbol" type="string" required="yes">
    <cfset var stamp = DateFormat(Now(), "yyyy-mm-dd") & " " & TimeFormat(Now(), "HH:mm:ss")>
    <cfset var price = 0>
    <cfif Compare(UCase(arguments.symbol), "ACME") EQ 0>
      <cfset price = 42.50>
    </cfif>
    <cfif IsSOAPRequest()>
      <cfset AddSOAPResponseHeader("http://example.com/stock", "QuoteTime", stamp, false)>
    </cfif>
    <cfreturn price>
  </cffunction>
</cfcomponent>
