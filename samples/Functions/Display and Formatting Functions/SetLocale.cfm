<!--- SetLocale chooses the locale used by the LS functions and returns the locale that was in effect before. --->
<cfset payday = CreateDate(2005, 4, 29)>
<cfset oldLocale = SetLocale("German (Standard)")>

<cfoutput>
<p>Locale was #oldLocale#, now #GetLocale()#.</p>
<p>Date: #LSDateFormat(payday, "long")#</p>
<p>Salary: #LSNumberFormat(3250.75, ",9.99")#</p>
</cfoutput>

<cfset SetLocale(oldLocale)>
<cfoutput>
<p>Back to #GetLocale()#: #LSDateFormat(payday, "long")#</p>
</cfoutput>
