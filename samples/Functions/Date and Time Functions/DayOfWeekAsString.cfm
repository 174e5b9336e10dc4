<!--- DayOfWeekAsString returns the name of the weekday for a number from 1 (Sunday) to 7 (Saturday). --->
<cfoutput>
<p>Today is #DayOfWeekAsString(DayOfWeek(Now()))#.</p>
<p>The days of the week are:</p>
<ol>
<cfloop index="d" from="1" to="7">
  <li>#DayOfWeekAsString(d)#</li>
</cfloop>
</ol>
</cfoutput>
