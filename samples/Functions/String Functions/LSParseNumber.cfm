<!--- LSParseNumber reads a number written in the current locale's style and returns a plain number. --->
<!--- SetLocale returns the locale it replaces; the page sets that one again when it is done. --->
<cfset previousLocale = SetLocale("German (Standard)")>
<cfset germanInput = "1.234,5">
<cfset value = LSParseNumber(germanInput)>

<cfset SetLocale("English (US)")>
<cfset usInput = "1,234.5">
<cfset usValue = LSParseNumber(usInput)>
<cfset SetLocale(previousLocale)>

<cfoutput>
<p>German text "#germanInput#" is the number #value#.</p>
<p>US text "#usInput#" is the number #usValue#.</p>
<p>Doubled: #value * 2#</p>
</cfoutput>
