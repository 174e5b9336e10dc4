<!--- GetGatewayHelper returns the helper object of an event gateway, which offers gateway-specific methods. --->
<!--- Set gatewayID to the ID of an instant messaging (XMPP or Sametime) gateway defined in the ColdFusion Administrator. --->
<cfset gatewayID = "yourIMGatewayID">
<cfset helper = GetGatewayHelper(gatewayID)>

<cfoutput>
<cfif IsObject(helper)>
  <p>Gateway #gatewayID# signs in as #helper.getName()#.</p>
  <p>Current status: #helper.getStatusAsString()#</p>
<cfelse>
  <p>Gateway #gatewayID# has no helper object.</p>
</cfif>
</cfoutput>
