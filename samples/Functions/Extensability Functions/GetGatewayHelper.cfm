<!--- GetGatewayHelper returns the helper object of an event gateway, which offers gateway-specific methods; event gateways need ColdFusion Enterprise or Developer edition. --->
<!--- Set gatewayID to the ID of an instant messaging (XMPP or Sametime) gateway defined in the ColdFusion Administrator. --->
<cfset gatewayID = "yourIMGatewayID">

<cfoutput>
<!--- An unknown gateway ID throws rather than returning an empty value. --->
<cftry>
  <cfset helper = GetGatewayHelper(gatewayID)>
  <p>Gateway #gatewayID# signs in as #helper.getName()#.</p>
  <p>Current status: #helper.getStatusAsString()#</p>
  <cfcatch type="any">
    <cflog file="gateways" type="error" text="No helper from gateway #gatewayID#: #cfcatch.message#">
    <p>The messaging gateway is not available just now.</p>
  </cfcatch>
</cftry>
</cfoutput>
