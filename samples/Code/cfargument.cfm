<!--- cfargument declares one parameter of a user-defined function, with its type, whether it is required and a default. --->
<cffunction name="formatPrice" returnType="string" output="false">
  <cfargument name="amount" type="numeric" required="yes">
  <cfargument name="currencySign" type="string" required="no" default="$">
  <cfargument name="showCents" type="boolean" required="no" default="true">
  <cfif arguments.showCents>
    <cfreturn arguments.currencySign & DecimalFormat(arguments.amount)>
  <cfelse>
    <cfreturn arguments.currencySign & NumberFormat(arguments.amount)>
  </cfif>
</cffunction>

<cfoutput>
<p>#formatPrice(12.5)#</p>
<p>#formatPrice(12.5, "EUR ")#</p>
<p>#formatPrice(amount=99.95, showCents=false)#</p>
</cfoutput>
