<!--- LSIsDate tells whether a string is a date in the format of the current locale. --->
<cfset oldLocale = SetLocale("English (US)")>
<cfoutput>
<p>#GetLocale()#: "2/7/2005" is a date: #YesNoFormat(LSIsDate("2/7/2005"))#</p>
<p>#GetLocale()#: "not a date" is a date: #YesNoFormat(LSIsDate("not a date"))#</p>
</cfoutput>

<cfset SetLocale("German (Standard)")>
<cfoutput>
<p>#GetLocale()#: "07.02.2005" is a date: #YesNoFormat(LSIsDate("07.02.2005"))#</p>
<cfif LSIsDate("07.02.2005")>
  <p>Read as #DateFormat(LSParseDateTime("07.02.2005"), "mmmm d, yyyy")#</p>
</cfif>
</cfoutput>
<cfset SetLocale(oldLocale)>
