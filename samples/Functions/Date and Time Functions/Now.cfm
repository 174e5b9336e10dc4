<!--- Now returns the current date and time of the server. --->
<cfset rightNow = Now()>

<cfoutput>
<p>Today is #DateFormat(rightNow, "dddd, mmmm d, yyyy")#.</p>
<p>The server time is #TimeFormat(rightNow, "HH:mm:ss")#.</p>
<p>&copy; #Year(rightNow)# Example Company</p>
</cfoutput>
