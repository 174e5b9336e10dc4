<!--- cfsilent throws away any output made in its body, while its variables are still set. --->
<cfsilent>
  This text is never sent to the browser.
  <cfset total = 0>
  <cfloop index="n" from="1" to="10">
    <cfset total = total + n>
    <cfoutput>Adding #n#</cfoutput>
  </cfloop>
</cfsilent>

<cfoutput>
  <p>The numbers 1 to 10 add up to #total#.</p>
</cfoutput>
