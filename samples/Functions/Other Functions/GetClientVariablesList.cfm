<!--- GetClientVariablesList returns a comma-separated list of the client variables the page can change. --->
<!--- Demo only: leave this line out in your application, whose Application.cfm or Application.cfc names it. --->
<cfapplication name="clientListDemo" clientmanagement="yes" clientstorage="cookie">
<cfparam name="client.visits" default="0" type="numeric">
<cfset client.visits = client.visits + 1>
<cfset client.theme = "dark">

<!--- With cookie storage the browser holds these values, so escape them like any other input. --->
<cfoutput>
<p>Client variables: #HTMLEditFormat(GetClientVariablesList())#</p>
<ul>
<cfloop list="#GetClientVariablesList()#" index="varName">
  <li>#HTMLEditFormat(varName)# = #HTMLEditFormat(client[varName])#</li>
</cfloop>
</ul>
</cfoutput>
