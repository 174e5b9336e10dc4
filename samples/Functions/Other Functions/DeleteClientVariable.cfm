<!--- DeleteClientVariable removes one client-scope variable and returns true if it was there. --->
<!--- Demo only: leave this line out in your application, whose Application.cfm or Application.cfc names it. --->
<cfapplication name="clientVarDemo" clientmanagement="yes" clientstorage="cookie">
<cfset client.favoriteColor = "green">
<cfset client.lastSearch = "lamps">

<cfoutput>
<p>Before: #HTMLEditFormat(GetClientVariablesList())#</p>
<p>Deleted favoriteColor: #YesNoFormat(DeleteClientVariable("favoriteColor"))#</p>
<p>After: #HTMLEditFormat(GetClientVariablesList())#</p>
<p>favoriteColor still exists: #YesNoFormat(IsDefined("client.favoriteColor"))#</p>
</cfoutput>
