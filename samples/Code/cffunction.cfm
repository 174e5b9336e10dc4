<!--- cffunction defines a user-defined function in a page, or a method in a component. --->
<cffunction name="initials" returnType="string" output="false">
  <cfargument name="fullName" type="string" required="yes">
  <cfset var result = "">
  <cfset var i = 0>
  <cfloop index="i" from="1" to="#ListLen(arguments.fullName, ' ')#">
    <cfset result = result & UCase(Left(ListGetAt(arguments.fullName, i, " "), 1)) & ".">
  </cfloop>
  <cfreturn result>
</cffunction>

<cfoutput>
<p>Ada Lovelace: #initials("Ada Lovelace")#</p>
<p>grace brewster murray hopper: #initials("grace brewster murray hopper")#</p>
</cfoutput>
