<!--- cfelseif adds another tested branch to a cfif block, checked only when earlier tests were false. --->
<cfset score = 74>

<cfif score GTE 90>
  <cfset grade = "A">
<cfelseif score GTE 80>
  <cfset grade = "B">
<cfelseif score GTE 70>
  <cfset grade = "C">
<cfelse>
  <cfset grade = "F">
</cfif>

<cfoutput>
  <p>A score of #score# earns a #grade#.</p>
</cfoutput>
