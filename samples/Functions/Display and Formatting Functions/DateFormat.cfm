<!--- DateFormat turns a date into text laid out by a mask such as "mm/dd/yyyy". --->
<cfset launch = CreateDate(2005, 2, 7)>

<cfoutput>
<ul>
  <li>Default: #DateFormat(launch)#</li>
  <li>mm/dd/yyyy: #DateFormat(launch, "mm/dd/yyyy")#</li>
  <li>dddd, mmmm d, yyyy: #DateFormat(launch, "dddd, mmmm d, yyyy")#</li>
  <li>d-mmm-yy: #DateFormat(launch, "d-mmm-yy")#</li>
  <li>long: #DateFormat(launch, "long")#</li>
  <li>Today: #DateFormat(Now(), "yyyy-mm-dd")#</li>
</ul>
</cfoutput>
