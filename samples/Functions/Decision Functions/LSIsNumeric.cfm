<!--- LSIsNumeric tells whether a string is a number written in the current locale's style. --->
<cfset oldLocale = SetLocale("English (US)")>
<cfoutput>
<p>#GetLocale()#: "1,234.5" is numeric: #YesNoFormat(LSIsNumeric("1,234.5"))#</p>
</cfoutput>

<cfset SetLocale("German (Standard)")>
<cfoutput>
<p>#GetLocale()#: "1.234,5" is numeric: #YesNoFormat(LSIsNumeric("1.234,5"))#</p>
<cfif LSIsNumeric("1.234,5")>
  <p>As a number: #LSParseNumber("1.234,5")#</p>
</cfif>
</cfoutput>
<cfset SetLocale(oldLocale)>
