<!--- cfcomponent defines a ColdFusion component (CFC), a file that groups related methods and data. --->
<!--- Save this code as Counter.cfc; in a page, create it with CreateObject("component", "Counter").init() and call add() and show(). --->
<cfcomponent displayName="Counter" hint="Keeps a running total" output="false">

  <cfset variables.total = 0>

  <cffunction name="init" access="public" returnType="any" output="false">
    <cfset variables.total = 0>
    <cfreturn this>
  </cffunction>

  <cffunction name="add" access="public" returnType="numeric" output="false">
    <cfargument name="amount" type="numeric" required="no" default="1">
    <cfset variables.total = variables.total + arguments.amount>
    <cfreturn variables.total>
  </cffunction>

  <cffunction name="show" access="public" returnType="void" output="true">
    <cfoutput><p>The counter stands at #variables.total#.</p></cfoutput>
  </cffunction>

</cfcomponent>
