<!--- cfassociate lets a nested custom tag hand its attributes to the custom tag that encloses it. --->
<!--- Save this as menuitem.cfm among your custom tags; inside a cf_menu tag, the menu reads the items from thisTag.links. --->
<cfparam name="attributes.label" default="Untitled">
<cfparam name="attributes.href" default="index.cfm">

<cfif thisTag.executionMode EQ "start">
  <cfif ListFindNoCase(GetBaseTagList(), "cf_menu")>
    <!--- Inside cf_menu: add this tag's attributes to the menu's links array. --->
    <cfassociate baseTag="cf_menu" dataCollection="links">
  <cfelse>
    <!--- Used on its own: show a single link. --->
    <cfoutput><a href="#HTMLEditFormat(attributes.href)#">#HTMLEditFormat(attributes.label)#</a></cfoutput>
  </cfif>
</cfif>
