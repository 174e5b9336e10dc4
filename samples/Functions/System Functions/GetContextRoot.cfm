<!--- GetContextRoot returns the J2EE context path under which the ColdFusion application runs (empty at the server root). --->
<cfset root = GetContextRoot()>

<cfoutput>
<cfif Len(root)>
  <p>This application runs under the context path "#root#".</p>
<cfelse>
  <p>This application runs at the root of the server.</p>
</cfif>
<p><a href="#root#/index.cfm">Go to the home page</a></p>
</cfoutput>
