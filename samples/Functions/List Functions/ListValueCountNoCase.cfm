<!--- ListValueCountNoCase counts how many elements equal a value, ignoring case. --->
<cfset votes = "yes,no,yes,Yes,abstain,YES">

<cfoutput>
<p>Votes: #votes#</p>
<p>Yes votes in any case: #ListValueCountNoCase(votes, "yes")#</p>
<p>No votes: #ListValueCountNoCase(votes, "NO")#</p>
</cfoutput>
