<!--- GetTimeZoneInfo returns a structure describing the server's offset from UTC and whether daylight saving time is in effect. --->
<cfset tz = GetTimeZoneInfo()>

<cfoutput>
<ul>
  <li>Total offset in seconds: #tz.utcTotalOffset#</li>
  <li>Offset hours: #tz.utcHourOffset#</li>
  <li>Offset minutes: #tz.utcMinuteOffset#</li>
  <li>Daylight saving time on: #YesNoFormat(tz.isDSTOn)#</li>
</ul>
</cfoutput>
