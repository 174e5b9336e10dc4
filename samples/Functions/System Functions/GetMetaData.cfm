<!--- GetMetaData describes a component instance, user-defined function or query; here it lists a function's arguments. --->
<cffunction name="addTax" returntype="numeric" output="false" hint="Adds sales tax to an amount.">
  <cfargument name="amount" type="numeric" required="yes">
  <cfargument name="rate" type="numeric" required="no" default="0.08">
  <cfreturn arguments.amount * (1 + arguments.rate)>
</cffunction>

<cfset info = GetMetaData(addTax)>

<cfoutput>
<p>Function #info.name# returns #info.returntype#: #info.hint#</p>
<ul>
<cfloop index="i" from="1" to="#ArrayLen(info.parameters)#">
  <li>#info.parameters[i].name# (#info.parameters[i].type#, required: #info.parameters[i].required#)</li>
</cfloop>
</ul>
</cfoutput>
