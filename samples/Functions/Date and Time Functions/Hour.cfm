<!--- Hour returns the hour of a date-time value, from 0 to 23. --->
<cfset currentHour = Hour(Now())>

<cfoutput>
<cfif currentHour LT 12>
  <p>Good morning! It is hour #currentHour# of the day.</p>
<cfelseif currentHour LT 18>
  <p>Good afternoon! It is hour #currentHour# of the day.</p>
<cfelse>
  <p>Good evening! It is hour #currentHour# of the day.</p>
</cfif>
</cfoutput>
