<!--- LSParseNumber reads a number written in the current locale's style and returns a plain number. --->
<cfset SetLocale("German (Standard)")>
<cfset germanInput = "1.234,5">
<cfset value = LSParseNumber(germanInput)>

<cfset SetLocale("English (US)")>
<cfset usInput = "1,234.5">

<cfoutput>
<p>German text "#germanInput#" is the number #value#.</p>
<p>US text "#usInput#" is the number #LSParseNumber(usInput)#.</p>
<p>Doubled: #value * 2#</p>
</cfoutput>
