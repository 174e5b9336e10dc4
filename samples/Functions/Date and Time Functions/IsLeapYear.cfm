<!--- IsLeapYear returns true when a year has 366 days. --->
<cfoutput>
<ul>
<cfloop index="y" from="1999" to="2004">
  <li>#y#: <cfif IsLeapYear(y)>leap year<cfelse>ordinary year</cfif></li>
</cfloop>
  <li>1900: #YesNoFormat(IsLeapYear(1900))#</li>
  <li>2000: #YesNoFormat(IsLeapYear(2000))#</li>
</ul>
</cfoutput>
