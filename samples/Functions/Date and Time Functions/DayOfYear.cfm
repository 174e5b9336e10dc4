<!--- DayOfYear returns the position of a date within its year, from 1 to 366. --->
<cfset today = Now()>
<cfset dayNumber = DayOfYear(today)>

<cfoutput>
<p>Today is day #dayNumber# of #Year(today)#.</p>
<p>There are #DaysInYear(today) - dayNumber# days left this year.</p>
</cfoutput>
