<cfset a = 1>
<cfoutput>#a#</cfoutput>
