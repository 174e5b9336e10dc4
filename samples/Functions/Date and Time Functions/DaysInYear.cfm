<!--- DaysInYear returns how many days the year of a given date has: 365, or 366 in a leap year. --->
<cfoutput>
<ul>
<cfloop index="y" from="2003" to="2008">
  <li>#y# has #DaysInYear(CreateDate(y, 1, 1))# days</li>
</cfloop>
</ul>
</cfoutput>
