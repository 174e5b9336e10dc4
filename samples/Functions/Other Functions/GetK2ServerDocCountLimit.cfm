<!--- GetK2ServerDocCountLimit returns the largest number of documents the installed Verity K2 licence allows; it is deprecated since ColdFusion MX 6.1. --->
<!--- Needs a Verity K2 Server configured in the ColdFusion Administrator (Verity K2 Server settings). --->
<cfif IsK2ServerOnline()>
  <cfset used = GetK2ServerDocCount()>
  <cfset limit = GetK2ServerDocCountLimit()>
  <cfoutput>
  <p>#used# of #limit# documents used; #limit - used# remain.</p>
  </cfoutput>
<cfelse>
  <cfoutput><p>The K2 Server is offline.</p></cfoutput>
</cfif>
