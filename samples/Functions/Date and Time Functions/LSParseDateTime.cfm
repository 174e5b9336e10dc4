<!--- LSParseDateTime reads a date-time string written in the current locale's format and returns a date-time value. --->
<cfset previousLocale = SetLocale("German (Standard)")>
<cfset germanText = "24.12.2005 18:30:00">
<cfset parsed = LSParseDateTime(germanText)>
<cfset SetLocale(previousLocale)>

<cfoutput>
<p>German text: #germanText#</p>
<p>Parsed value: #DateFormat(parsed, "mmmm d, yyyy")# at #TimeFormat(parsed, "h:mm tt")#</p>
</cfoutput>
