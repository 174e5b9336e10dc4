<!--- GetBaseTagList returns a comma-separated list of the tags that enclose the call, innermost first. --->
<cfoutput>
<p>Enclosing tags here: #GetBaseTagList()#</p>
</cfoutput>

<!--- In a custom tag, this test tells whether it was called inside a cf_menu tag. --->
<cfif ListFindNoCase(GetBaseTagList(), "CF_MENU")>
  <cfoutput><p>Called inside cf_menu.</p></cfoutput>
<cfelse>
  <cfoutput><p>Not called inside cf_menu.</p></cfoutput>
</cfif>
