<!--- cfcatch handles errors of a given type raised inside its surrounding cftry block. --->
<cfset quantity = "twelve">

<cftry>
  <cfset total = quantity * 3>
  <cfoutput><p>Total: #total#</p></cfoutput>
  <cfcatch type="Expression">
    <cfoutput>
    <p>An expression error was caught: #cfcatch.message#</p>
    <p>Error type: #cfcatch.type#</p>
    </cfoutput>
  </cfcatch>
  <cfcatch type="Any">
    <cfoutput><p>Some other error occurred: #cfcatch.message#</p></cfoutput>
  </cfcatch>
</cftry>
