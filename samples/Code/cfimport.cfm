<!--- cfimport makes a folder of custom tags (or a JSP tag library) callable in this page as prefix:tagname. --->
<!--- Create a folder named tags beside this page that holds a custom tag file box.cfm. --->
<cfimport taglib="tags" prefix="ui">

<ui:box title="Welcome">
  <p>This paragraph is the body of the box tag, which can wrap it in a frame.</p>
</ui:box>
