<!--- GetTimeZoneInfo returns a structure describing the server's offset from UTC and whether daylight saving time is in effect. --->
<!--- The offsets are what you add to local time to get UTC, so zones west of Greenwich are positive: US Eastern standard time gives utcHourOffset 5. --->
<cfset tz = GetTimeZoneInfo()>

<cfoutput>
<ul>
  <li>Total offset in seconds: #tz.utcTotalOffset#</li>
  <li>Offset hours: #tz.utcHourOffset#</li>
  <li>Offset minutes: #tz.utcMinuteOffset#</li>
  <li>Daylight saving time on: #YesNoFormat(tz.isDSTOn)#</li>
</ul>
<p>Local time #TimeFormat(Now(), "HH:mm")# plus the total offset gives #TimeFormat(DateAdd("s", tz.utcTotalOffset, Now()), "HH:mm")# UTC.</p>
</cfoutput>
