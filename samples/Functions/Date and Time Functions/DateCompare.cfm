<!--- DateCompare returns -1, 0 or 1 when the first date is earlier than, equal to, or later than the second, to an optional precision. --->
<cfset deadline = CreateDateTime(2005, 9, 30, 17, 0, 0)>
<cfset submitted = CreateDateTime(2005, 9, 30, 18, 45, 0)>

<cfoutput>
<cfif DateCompare(submitted, deadline) GT 0>
  <p>The report came in after the deadline.</p>
<cfelse>
  <p>The report came in on time.</p>
</cfif>
<cfif DateCompare(submitted, deadline, "d") EQ 0>
  <p>At least it arrived on the same day.</p>
</cfif>
</cfoutput>
