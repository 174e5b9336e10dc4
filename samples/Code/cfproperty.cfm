<!--- cfproperty declares a property of a component; it appears in the component's metadata and in web service types. --->
<!--- Save this code as Book.cfc; in a page, call CreateObject("component", "Book").describe(). --->
<cfcomponent displayName="Book" output="false">

  <cfproperty name="title" type="string" displayName="Title" hint="The title of the book">
  <cfproperty name="pages" type="numeric" displayName="Pages" hint="The number of pages">

  <cffunction name="describe" access="public" returnType="void" output="true">
    <cfset var meta = GetMetaData(this)>
    <cfset var i = 0>
    <cfoutput>
    <p>#meta.displayName# declares these properties:</p>
    <ul>
    <cfloop index="i" from="1" to="#ArrayLen(meta.properties)#">
      <li>#meta.properties[i].name# (#meta.properties[i].type#)</li>
    </cfloop>
    </ul>
    </cfoutput>
  </cffunction>

</cfcomponent>
