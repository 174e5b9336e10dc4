<!--- LSDateFormat turns a date into text following the conventions of the current locale. --->
<cfset meeting = CreateDate(2005, 3, 14)>
<cfset oldLocale = GetLocale()>

<cfoutput>
<ul>
<cfloop list="English (US),English (UK),German (Standard)" index="loc">
  <cfset SetLocale(loc)>
  <li>#loc#: #LSDateFormat(meeting)# / #LSDateFormat(meeting, "short")# / #LSDateFormat(meeting, "long")#</li>
</cfloop>
</ul>
</cfoutput>
<cfset SetLocale(oldLocale)>
