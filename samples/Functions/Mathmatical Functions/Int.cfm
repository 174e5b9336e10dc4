<!--- Int returns the largest integer that is less than or equal to a number. --->
<cfset minutes = 135>
<cfset hours = Int(minutes / 60)>
<cfset rest = minutes - hours * 60>

<cfoutput>
<p>#minutes# minutes is #hours# hours and #rest# minutes.</p>
<p>Int(3.7) is #Int(3.7)#.</p>
<p>Int(-3.7) is #Int(-3.7)#.</p>
</cfoutput>
