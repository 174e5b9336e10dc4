<!--- LSTimeFormat turns a time into text following the conventions of the current locale. --->
<cfset startTime = CreateTime(14, 5, 30)>
<cfset oldLocale = GetLocale()>

<cfoutput>
<ul>
<cfloop list="English (US),German (Standard)" index="loc">
  <cfset SetLocale(loc)>
  <li>#loc#: #LSTimeFormat(startTime)# / short: #LSTimeFormat(startTime, "short")# / HH:mm: #LSTimeFormat(startTime, "HH:mm")#</li>
</cfloop>
</ul>
</cfoutput>
<cfset SetLocale(oldLocale)>
