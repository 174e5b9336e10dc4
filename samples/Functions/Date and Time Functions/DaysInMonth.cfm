<!--- DaysInMonth returns how many days the month of a given date has. --->
<cfoutput>
<ul>
<cfloop index="m" from="1" to="12">
  <li>#MonthAsString(m)# 2004 has #DaysInMonth(CreateDate(2004, m, 1))# days</li>
</cfloop>
</ul>
</cfoutput>
