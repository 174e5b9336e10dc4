<!--- DateDiff counts the whole units (days, weeks, months, seconds and so on) from the first date to the second. --->
<cfset hired = CreateDate(1998, 3, 16)>
<cfset today = Now()>

<cfoutput>
<p>Hired on #DateFormat(hired, "mmmm d, yyyy")#.</p>
<ul>
  <li>Years of service: #DateDiff("yyyy", hired, today)#</li>
  <li>Months of service: #DateDiff("m", hired, today)#</li>
  <li>Days of service: #DateDiff("d", hired, today)#</li>
</ul>
</cfoutput>
