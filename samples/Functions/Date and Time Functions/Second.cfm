<!--- Second returns the second of a date-time value, from 0 to 59. --->
<cfset finishTime = CreateDateTime(2005, 6, 5, 10, 2, 37)>

<cfoutput>
<p>The runner finished at #TimeFormat(finishTime, "HH:mm:ss")#.</p>
<p>Hours: #Hour(finishTime)#, minutes: #Minute(finishTime)#, seconds: #Second(finishTime)#</p>
<p>The clock now shows second #Second(Now())# of the current minute.</p>
</cfoutput>
