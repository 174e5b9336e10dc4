<!--- FirstDayOfMonth returns the day of the year (1 to 366) on which the month of a date begins. --->
<cfset someDate = CreateDate(2005, 3, 15)>

<cfoutput>
<p>March 2005 begins on day #FirstDayOfMonth(someDate)# of the year.</p>
<p>This month began on day #FirstDayOfMonth(Now())# of #Year(Now())#.</p>
</cfoutput>
