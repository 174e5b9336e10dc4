<!--- IsSOAPRequest returns true when the current CFC method was called as a web service. --->
<!--- Save this code as CallerInfo.cfc in a web folder, then call describeCaller both as a web service and with cfinvoke. --->
<cfcomponent>
  <cffunction name="describeCaller" access="remote" returntype="string" output="false">
    <cfif IsSOAPRequest()>
      <cfreturn "This method was called as a SOAP web service.">
    <cfelse>
      <cfreturn "This method was called directly, not through SOAP.">
    </cfif>
  </cffunction>
</cfcomponent>
