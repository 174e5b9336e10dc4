<!--- IsK2ServerABroker returns true when the Verity K2 Server is set up as a broker; it is deprecated since ColdFusion MX 6.1. --->
<!--- Needs a Verity K2 Server configured in the ColdFusion Administrator (Verity K2 Server settings). --->
<cfoutput>
<cfif IsK2ServerOnline()>
  <p>The K2 Server acts as a broker: #YesNoFormat(IsK2ServerABroker())#</p>
<cfelse>
  <p>The K2 Server is not running.</p>
</cfif>
</cfoutput>
