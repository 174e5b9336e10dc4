<!--- CreateTime builds a time-of-day value from hours, minutes and seconds. --->
<cfset lunchStart = CreateTime(12, 30, 0)>
<cfset lunchEnd = CreateTime(13, 15, 0)>

<cfoutput>
<p>Lunch is served from #TimeFormat(lunchStart, "h:mm tt")#
to #TimeFormat(lunchEnd, "h:mm tt")#.</p>
<p>That is #DateDiff("n", lunchStart, lunchEnd)# minutes.</p>
</cfoutput>
