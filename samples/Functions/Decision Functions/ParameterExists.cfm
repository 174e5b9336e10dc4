<!--- ParameterExists tests whether a variable exists; it is deprecated since ColdFusion MX, so use IsDefined("name") instead. --->
<cfset greeting = "Hello">

<cfoutput>
<p>Old style, ParameterExists(greeting): #ParameterExists(greeting)#</p>
<p>Preferred, IsDefined("greeting"): #IsDefined("greeting")#</p>
<cfif ParameterExists(url.id)>
  <p>Record #HTMLEditFormat(url.id)# was requested.</p>
<cfelse>
  <p>No record id in the URL.</p>
</cfif>
</cfoutput>
