<!--- FileExists returns true when a file exists at the given absolute path on the server. --->
<cfset thisPage = GetCurrentTemplatePath()>
<cfset otherPage = ExpandPath("no_such_page.cfm")>

<cfoutput>
<p>#thisPage# exists: #YesNoFormat(FileExists(thisPage))#</p>
<cfif FileExists(otherPage)>
  <p>#otherPage# was found.</p>
<cfelse>
  <p>#otherPage# was not found.</p>
</cfif>
</cfoutput>
