<!--- IsCustomFunction checks whether a variable (named without quotes) holds a user-defined function. --->
<cffunction name="addTax" returntype="numeric" output="false">
  <cfargument name="amount" type="numeric" required="yes">
  <cfreturn arguments.amount * 1.08>
</cffunction>

<cfset taxRate = 0.08>

<cfoutput>
<p>addTax is a user-defined function: #YesNoFormat(IsCustomFunction(addTax))#</p>
<p>taxRate is a user-defined function: #YesNoFormat(IsCustomFunction(taxRate))#</p>
<cfif IsDefined("addTax") AND IsCustomFunction(addTax)>
  <p>100 plus tax: #addTax(100)#</p>
</cfif>
</cfoutput>
