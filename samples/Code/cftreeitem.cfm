<!--- cftreeitem adds one item (or a set of items from a query) to the enclosing cftree. --->
<cfform name="folderForm" format="flash" width="320" height="280">
  <cftree name="folderTree" height="220" width="280">
    <cftreeitem value="docs" display="Documents" expand="yes" />
    <cftreeitem value="letters" display="Letters" parent="docs" expand="no" />
    <cftreeitem value="letter1" display="Letter to the bank" parent="letters" />
    <cftreeitem value="letter2" display="Letter to a friend" parent="letters" />
    <cftreeitem value="photos" display="Photos" parent="docs" />
    <cftreeitem value="holiday" display="Holiday" parent="photos" />
  </cftree>
</cfform>
