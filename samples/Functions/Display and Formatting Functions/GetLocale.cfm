<!--- GetLocale returns the name of the locale that the LS formatting functions use at the moment. --->
<cfoutput>
<p>Current locale: #GetLocale()#</p>
</cfoutput>

<cfset previous = SetLocale("French (Standard)")>
<cfoutput>
<p>After SetLocale: #GetLocale()#, so #LSNumberFormat(1234.5, ",9.99")# is written the French way.</p>
</cfoutput>

<cfset SetLocale(previous)>
<cfoutput>
<p>Restored: #GetLocale()#</p>
</cfoutput>
