<!--- SendGatewayMessage hands a structure of data to an event gateway, which sends it on; event gateways need ColdFusion Enterprise or Developer edition. --->
<!--- Set gatewayID to the ID of an instant messaging (XMPP) gateway defined in the ColdFusion Administrator. --->
<cfset gatewayID = "yourIMGatewayID">
<cfset msg = StructNew()>
<cfset msg.command = "submit">
<cfset msg.buddyID = "someone@example.com">
<cfset msg.message = "The nightly report is ready.">

<cfset result = SendGatewayMessage(gatewayID, msg)>

<cfoutput>
<p>Sent "#msg.message#" to #msg.buddyID#.</p>
<p>The gateway answered: #result#</p>
</cfoutput>
