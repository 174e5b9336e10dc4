<!--- StructKeyExists returns true when a structure contains a key with the given name. --->
<cfset settings = StructNew()>
<cfset settings.pageSize = 20>

<!--- Works with scopes too, such as URL and form; a URL value comes from the visitor, so check it is a number. --->
<cfif StructKeyExists(URL, "page") AND IsNumeric(URL.page)>
  <cfset currentPage = Int(URL.page)>
<cfelse>
  <cfset currentPage = 1>
</cfif>

<cfoutput>
<p>Has pageSize: #YesNoFormat(StructKeyExists(settings, "pageSize"))#</p>
<p>Has sortOrder: #YesNoFormat(StructKeyExists(settings, "sortOrder"))#</p>
<p>Showing page #currentPage#, #settings.pageSize# rows per page.</p>
</cfoutput>
