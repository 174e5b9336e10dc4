<!--- CreateDate builds a date value from a year, month and day, with the time set to midnight. --->
<cfset launchDate = CreateDate(2005, 2, 7)>

<cfoutput>
<p>Launch date: #DateFormat(launchDate, "dddd, mmmm d, yyyy")#</p>
<p>Time part: #TimeFormat(launchDate, "HH:mm:ss")#</p>
</cfoutput>
