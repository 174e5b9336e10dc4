<!--- Year returns the four-digit year of a date. --->
<cfset birthDate = CreateDate(1976, 9, 3)>

<cfoutput>
<p>Born in #Year(birthDate)#.</p>
<p>The current year is #Year(Now())#, so this person turns
#Year(Now()) - Year(birthDate)# this year.</p>
</cfoutput>
