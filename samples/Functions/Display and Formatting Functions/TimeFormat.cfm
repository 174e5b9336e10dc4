<!--- TimeFormat turns a time into text laid out by a mask such as "h:mm tt". --->
<cfset closing = CreateTime(17, 45, 9)>

<cfoutput>
<ul>
  <li>Default: #TimeFormat(closing)#</li>
  <li>h:mm tt: #TimeFormat(closing, "h:mm tt")#</li>
  <li>HH:mm:ss: #TimeFormat(closing, "HH:mm:ss")#</li>
  <li>short: #TimeFormat(closing, "short")#</li>
  <li>Now: #TimeFormat(Now(), "hh:mm:ss tt")#</li>
</ul>
</cfoutput>
