<!--- cfcalendar shows a Flash calendar in a cfform from which the user picks a date; selectedDate takes mm/dd/yyyy. --->
<cfif IsDefined("form.meetingDate") AND IsDate(form.meetingDate)>
  <cfoutput><p>You chose #DateFormat(form.meetingDate, "dddd, mmmm d, yyyy")#.</p></cfoutput>
</cfif>

<cfform name="dateForm" format="flash" width="280" height="280">
  <cfcalendar name="meetingDate" selectedDate="#DateFormat(Now(), "mm/dd/yyyy")#" height="180" width="220">
  <cfinput type="submit" name="choose" value="Choose this date" />
</cfform>
