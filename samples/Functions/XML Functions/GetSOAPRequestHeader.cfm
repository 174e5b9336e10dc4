<!--- GetSOAPRequestHeader, inside a CFC method called as a web service, reads one header of the incoming SOAP request. --->
<!--- Save this code as AccountService.cfc in a web folder; callers send the ApiKey header with AddSOAPRequestHeader. --->
<cfcomponent>
  <cffunction name="getBalance" access="remote" returntype="string" output="false">
    <cfargument name="accountId" type="string" required="yes">
    <cfset var apiKey = "">
    <cfif IsSOAPRequest()>
      <cfset apiKey = GetSOAPRequestHeader("http://example.com/auth", "ApiKey")>
    </cfif>
    <cfif apiKey EQ "abc123">
      <cfreturn "Balance of account " & arguments.accountId & ": 250.00">
    </cfif>
    <cfreturn "Access denied: the ApiKey header is missing or wrong.">
  </cffunction>
</cfcomponent>
