<!--- Day returns the day of the month of a date, from 1 to 31. --->
<cfset payday = CreateDate(2005, 10, 25)>

<cfoutput>
<p>Payday falls on day #Day(payday)# of the month.</p>
<cfif Day(Now()) LT Day(payday)>
  <p>Today is day #Day(Now())#, so payday is still ahead this month.</p>
<cfelse>
  <p>Today is day #Day(Now())#, so this month's payday has come.</p>
</cfif>
</cfoutput>
