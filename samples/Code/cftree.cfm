<!--- cftree shows a tree of items inside cfform; the chosen item is sent with the form. --->
<cfif IsDefined("form.siteTree.node")>
  <cfoutput><p>You chose: #HTMLEditFormat(form.siteTree.node)#</p></cfoutput>
</cfif>

<cfform name="siteForm" format="flash" width="320" height="300">
  <cftree name="siteTree" height="200" width="280">
    <cftreeitem value="home" display="Home" expand="yes" />
    <cftreeitem value="products" display="Products" parent="home" />
    <cftreeitem value="support" display="Support" parent="home" />
    <cftreeitem value="downloads" display="Downloads" parent="support" />
  </cftree>
  <cfinput type="submit" name="show" value="Show choice" />
</cfform>
