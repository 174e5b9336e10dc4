<!--- GetClientVariablesList returns a comma-separated list of the client variables the page can change. --->
<cfapplication name="clientListDemo" clientmanagement="yes" clientstorage="cookie">
<cfparam name="client.visits" default="0">
<cfset client.visits = client.visits + 1>
<cfset client.theme = "dark">

<cfoutput>
<p>Client variables: #GetClientVariablesList()#</p>
<ul>
<cfloop list="#GetClientVariablesList()#" index="varName">
  <li>#varName# = #client[varName]#</li>
</cfloop>
</ul>
</cfoutput>
