<!--- Month returns the month of a date as a number from 1 to 12. --->
<cfset today = Now()>
<cfset m = Month(today)>

<cfoutput>
<p>This is month number #m#, #MonthAsString(m)#.</p>
<cfif m EQ 12>
  <p>Next month is #MonthAsString(1)#.</p>
<cfelse>
  <p>Next month is #MonthAsString(m + 1)#.</p>
</cfif>
</cfoutput>
