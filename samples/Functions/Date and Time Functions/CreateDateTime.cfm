<!--- CreateDateTime builds a full date-time value from year, month, day, hour, minute and second. --->
<cfset meeting = CreateDateTime(2005, 11, 14, 15, 30, 0)>

<cfoutput>
<p>The meeting starts on #DateFormat(meeting, "mmmm d, yyyy")#
at #TimeFormat(meeting, "h:mm tt")#.</p>
<p>It ends one hour later, at #TimeFormat(DateAdd("h", 1, meeting), "h:mm tt")#.</p>
</cfoutput>
