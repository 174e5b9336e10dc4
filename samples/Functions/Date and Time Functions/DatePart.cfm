<!--- DatePart extracts one part of a date, such as the year, quarter, week, weekday or hour. --->
<cfset stamp = CreateDateTime(2005, 8, 19, 14, 25, 40)>

<cfoutput>
<p>Date examined: #DateFormat(stamp, "mmmm d, yyyy")# #TimeFormat(stamp, "HH:mm:ss")#</p>
<ul>
  <li>Year: #DatePart("yyyy", stamp)#</li>
  <li>Quarter: #DatePart("q", stamp)#</li>
  <li>Week of year: #DatePart("ww", stamp)#</li>
  <li>Weekday number: #DatePart("w", stamp)#</li>
  <li>Hour: #DatePart("h", stamp)#</li>
  <li>Minute: #DatePart("n", stamp)#</li>
</ul>
</cfoutput>
