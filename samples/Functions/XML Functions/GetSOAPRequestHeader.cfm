<!--- GetSOAPRequestHeader, inside a CFC method called as a web service, reads one header of the incoming SOAP request. --->
<!--- Save this code as AccountService.cfc in a web folder; callers send the ApiKey header with AddSOAPRequestHeader. --->
<!--- The expected key lives in a settings file outside the web root: an apiKey= line in its [services] section. --->
<cfcomponent>
  <cffunction name="getBalance" access="remote" returntype="string" output="false">
    <cfargument name="accountId" type="string" required="yes">
    <cfset var apiKey = "">
    <cfset var expectedKey = GetProfileString(ExpandPath("/") & "../settings/site.ini", "services", "apiKey")>
    <cfif IsSOAPRequest()>
      <cfset apiKey = GetSOAPRequestHeader("http://example.com/auth", "ApiKey")>
    </cfif>
    <!--- Compare matches case exactly; EQ would ignore it. --->
    <cfif Len(expectedKey) AND Compare(apiKey, expectedKey) EQ 0>
      <cfreturn "Balance of account " & arguments.accountId & ": 250.00">
    </cfif>
    <cfreturn "Access denied: the ApiKey header is missing or wrong.">
  </cffunction>
</cfcomponent>
