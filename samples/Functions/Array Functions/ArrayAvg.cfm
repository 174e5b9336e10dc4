<!--- ArrayAvg returns the average of the numbers held in a one-dimensional array. --->
<cfset scores = ArrayNew(1)>
<cfset ArrayAppend(scores, 78)>
<cfset ArrayAppend(scores, 92)>
<cfset ArrayAppend(scores, 85)>
<cfset ArrayAppend(scores, 64)>

<cfoutput>
<p>Scores: #ArrayToList(scores)#</p>
<p>Average score: #NumberFormat(ArrayAvg(scores), "0.00")#</p>
</cfoutput>
