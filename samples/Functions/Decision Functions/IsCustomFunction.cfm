<!--- IsCustomFunction checks whether a variable (named without quotes) holds a user-defined function. --->
<cffunction name="addShipping" returntype="numeric" output="false">
  <cfargument name="amount" type="numeric" required="yes">
  <cfreturn arguments.amount + 4.95>
</cffunction>

<cfset shippingCost = 4.95>

<cfoutput>
<p>addShipping is a user-defined function: #YesNoFormat(IsCustomFunction(addShipping))#</p>
<p>shippingCost is a user-defined function: #YesNoFormat(IsCustomFunction(shippingCost))#</p>
<cfif IsDefined("addShipping") AND IsCustomFunction(addShipping)>
  <p>100 plus shipping: #addShipping(100)#</p>
</cfif>
</cfoutput>
