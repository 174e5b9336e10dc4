<!--- Minute returns the minute of a date-time value, from 0 to 59. --->
<cfset departure = CreateDateTime(2005, 5, 20, 8, 47, 0)>

<cfoutput>
<p>The train leaves at #TimeFormat(departure, "HH:mm")#.</p>
<p>That is #60 - Minute(departure)# minutes before #Hour(departure) + 1# o'clock.</p>
</cfoutput>
