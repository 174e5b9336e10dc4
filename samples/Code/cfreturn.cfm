<!--- cfreturn ends a cffunction and hands one value back to the caller. --->
<cffunction name="grade" returnType="string" output="false">
  <cfargument name="score" type="numeric" required="yes">
  <cfif arguments.score GTE 90>
    <cfreturn "A">
  <cfelseif arguments.score GTE 75>
    <cfreturn "B">
  <cfelseif arguments.score GTE 60>
    <cfreturn "C">
  </cfif>
  <cfreturn "Try again">
</cffunction>

<cfoutput>
<cfloop list="95,80,61,40" index="score">
  <p>A score of #score# gets: #grade(score)#</p>
</cfloop>
</cfoutput>
