<!--- cfsetting controls page-level behavior: output only inside cfoutput, the debug display and the request timeout. --->
<cfsetting enableCFOutputOnly="yes" showDebugOutput="no" requestTimeout="30">

This text is outside cfoutput, so it is not sent to the browser.
<cfset total = 0>
<cfloop index="i" from="1" to="10">
  <cfset total = total + i>
</cfloop>

<cfoutput><p>The numbers 1 to 10 add up to #total#.</p></cfoutput>

<cfsetting enableCFOutputOnly="no">
