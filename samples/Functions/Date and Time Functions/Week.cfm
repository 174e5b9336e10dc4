<!--- Week returns the week number of a date within its year, from 1 to 53. --->
<cfset today = Now()>

<cfoutput>
<p>Today is in week #Week(today)# of #Year(today)#.</p>
<p>New Year's Eve #Year(today)# is in week #Week(CreateDate(Year(today), 12, 31))#.</p>
</cfoutput>
