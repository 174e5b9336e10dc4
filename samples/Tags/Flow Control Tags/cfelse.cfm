<!--- cfelse starts the part of a cfif block that runs when the condition is false. --->
<cfset stock = 0>

<cfoutput>
<cfif stock GT 0>
  <p>#stock# items are in stock.</p>
<cfelse>
  <p>This item is sold out.</p>
</cfif>
</cfoutput>
