<!--- cfthrow raises a custom error with a type, message and details that a cfcatch block can handle. --->
<cffunction name="withdraw" returntype="numeric" output="false">
  <cfargument name="balance" type="numeric" required="yes">
  <cfargument name="amount" type="numeric" required="yes">
  <cfif arguments.amount GT arguments.balance>
    <cfthrow type="Bank.InsufficientFunds" message="Not enough money in the account."
      detail="Balance #arguments.balance#, requested #arguments.amount#." errorCode="B100">
  </cfif>
  <cfreturn arguments.balance - arguments.amount>
</cffunction>

<cftry>
  <cfset newBalance = withdraw(50, 80)>
  <cfoutput><p>New balance: #newBalance#</p></cfoutput>
  <cfcatch type="Bank.InsufficientFunds">
    <cfoutput>
    <p>#cfcatch.message# #cfcatch.detail#</p>
    <p>Error code: #cfcatch.errorCode#</p>
    </cfoutput>
  </cfcatch>
</cftry>
