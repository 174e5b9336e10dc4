<!--- ListValueCount counts how many elements exactly equal a value, matching case. --->
<cfset votes = "yes,no,yes,Yes,abstain,yes">

<cfoutput>
<p>Votes: #votes#</p>
<p>"yes" appears #ListValueCount(votes, "yes")# times.</p>
<p>"Yes" appears #ListValueCount(votes, "Yes")# time.</p>
<p>"maybe" appears #ListValueCount(votes, "maybe")# times.</p>
</cfoutput>
