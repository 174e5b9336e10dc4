<!--- cfcatch handles errors of a given type raised inside its surrounding cftry block. --->
<cfset quantity = "twelve">

<cftry>
  <cfset total = quantity * 3>
  <cfoutput><p>Total: #total#</p></cfoutput>
  <!--- Each handler logs the type and message, and tells the visitor only what to do next. --->
  <cfcatch type="Expression">
    <cflog file="orders" type="warning" text="#cfcatch.type# error: #cfcatch.message#">
    <p>The quantity must be a number. Please enter it again.</p>
  </cfcatch>
  <cfcatch type="Any">
    <cflog file="orders" type="error" text="#cfcatch.type# error: #cfcatch.message#">
    <p>Sorry, the total could not be worked out. The problem has been logged.</p>
  </cfcatch>
</cftry>
