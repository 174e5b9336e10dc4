<!--- IsDefined checks whether a variable with the given quoted name exists. --->
<cfset user = StructNew()>
<cfset user.name = "Dana">

<cfoutput>
<p>user.name exists: #YesNoFormat(IsDefined("user.name"))#</p>
<p>user.email exists: #YesNoFormat(IsDefined("user.email"))#</p>
<cfif IsDefined("url.page")>
  <p>Showing page #HTMLEditFormat(url.page)#.</p>
<cfelse>
  <p>No page was requested; add ?page=2 to the address.</p>
</cfif>
</cfoutput>
