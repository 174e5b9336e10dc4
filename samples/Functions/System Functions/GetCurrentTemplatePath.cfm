<!--- GetCurrentTemplatePath returns the absolute path of the file that contains the call, such as an included file. --->
<cfset currentFile = GetCurrentTemplatePath()>
<cfset requestedFile = GetBaseTemplatePath()>

<cfoutput>
<p>This code lives in: #currentFile#</p>
<p>The requested page is: #requestedFile#</p>
<cfif currentFile EQ requestedFile>
  <p>This file was requested directly, not included.</p>
<cfelse>
  <p>This file was included by another page.</p>
</cfif>
</cfoutput>
