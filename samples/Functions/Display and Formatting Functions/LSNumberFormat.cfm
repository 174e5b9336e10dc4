<!--- LSNumberFormat formats a number with a mask, using the current locale's decimal and grouping symbols. --->
<cfset population = 1234567.891>
<cfset oldLocale = GetLocale()>

<cfoutput>
<ul>
<cfloop list="English (US),German (Standard),French (Standard)" index="loc">
  <cfset SetLocale(loc)>
  <li>#loc#: #LSNumberFormat(population, ",9.99")# (no mask: #LSNumberFormat(population)#)</li>
</cfloop>
</ul>
</cfoutput>
<cfset SetLocale(oldLocale)>
