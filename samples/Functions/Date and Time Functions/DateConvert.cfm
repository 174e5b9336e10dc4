<!--- DateConvert shifts a date-time between the server's local time and Coordinated Universal Time (UTC). --->
<cfset localNow = Now()>
<cfset utcNow = DateConvert("local2Utc", localNow)>
<cfset backToLocal = DateConvert("utc2Local", utcNow)>

<cfoutput>
<p>Server local time: #DateFormat(localNow, "yyyy-mm-dd")# #TimeFormat(localNow, "HH:mm:ss")#</p>
<p>Same moment in UTC: #DateFormat(utcNow, "yyyy-mm-dd")# #TimeFormat(utcNow, "HH:mm:ss")#</p>
<p>Converted back: #DateFormat(backToLocal, "yyyy-mm-dd")# #TimeFormat(backToLocal, "HH:mm:ss")#</p>
</cfoutput>
