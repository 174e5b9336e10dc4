<!--- cfschedule creates, updates, runs or deletes a task that the server requests on a schedule. --->
<!--- Set url to a page on your own server that does the nightly work. --->
<cfschedule action="update" task="Nightly report"
  operation="HTTPRequest" url="http://www.example.com/tasks/report.cfm"
  startDate="#DateFormat(Now(), 'mm/dd/yyyy')#" startTime="02:00 AM"
  interval="daily">

<cfoutput>
<p>The task "Nightly report" will run every day at 2:00 AM.</p>
</cfoutput>
