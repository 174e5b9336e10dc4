<!--- NumberFormat writes a number as text shaped by a mask of digits, commas, signs and brackets. --->
<cfset amount = 1234.5>
<cfset loss = -87.25>

<cfoutput>
<ul>
  <li>No mask: #NumberFormat(amount)#</li>
  <li>,9.99: #NumberFormat(amount, ",9.99")#</li>
  <li>00000: #NumberFormat(42, "00000")#</li>
  <li>$,9.99: #NumberFormat(amount, "$,9.99")#</li>
  <li>(,9.99) for a negative: #NumberFormat(loss, "(,9.99)")#</li>
  <li>+9.99 for a positive: #NumberFormat(amount, "+9.99")#</li>
</ul>
</cfoutput>
