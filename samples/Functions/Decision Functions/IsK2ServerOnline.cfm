<!--- IsK2ServerOnline returns true when the Verity K2 Server is running and answering; it is deprecated since ColdFusion MX 6.1. --->
<!--- Needs a Verity K2 Server configured in the ColdFusion Administrator (Verity K2 Server settings). --->
<cfoutput>
<cfif IsK2ServerOnline()>
  <p>The K2 Server is online; searches can run.</p>
<cfelse>
  <p>The K2 Server is offline; please try the search again later.</p>
</cfif>
</cfoutput>
