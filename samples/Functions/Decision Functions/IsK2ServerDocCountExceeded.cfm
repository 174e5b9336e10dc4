<!--- IsK2ServerDocCountExceeded returns true when the Verity K2 Server has passed its document limit; it is deprecated since ColdFusion MX 6.1. --->
<!--- Needs a Verity K2 Server configured in the ColdFusion Administrator (Verity K2 Server settings). --->
<cfoutput>
<cfif IsK2ServerDocCountExceeded()>
  <p>The document limit has been reached; new documents will not be indexed.</p>
<cfelse>
  <p>There is still room in the index.</p>
</cfif>
</cfoutput>
