<!--- DayOfWeek returns the weekday of a date as a number from 1 (Sunday) to 7 (Saturday). --->
<cfset today = Now()>
<cfset weekday = DayOfWeek(today)>

<cfoutput>
<p>Today is weekday number #weekday#.</p>
<cfif weekday EQ 1 OR weekday EQ 7>
  <p>It is the weekend: the office is closed.</p>
<cfelse>
  <p>It is a working day: the office is open.</p>
</cfif>
</cfoutput>
