<!--- GetK2ServerDocCount returns how many documents the Verity K2 Server has indexed in its collections; it is deprecated since ColdFusion MX 6.1, and cfcollection action="list" reports each collection's document count instead. --->
<!--- Needs a Verity K2 Server configured in the ColdFusion Administrator (Verity K2 Server settings). --->
<cfoutput>
<cfif IsK2ServerOnline()>
  <p>Documents indexed: #NumberFormat(GetK2ServerDocCount(), ",")#</p>
<cfelse>
  <p>The K2 Server is offline.</p>
</cfif>
</cfoutput>
