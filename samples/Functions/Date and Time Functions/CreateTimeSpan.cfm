<!--- CreateTimeSpan builds a duration in days, hours, minutes and seconds, used in date arithmetic, query caching and timeouts. --->
<cfset start = CreateDateTime(2005, 4, 1, 9, 0, 0)>
<cfset span = CreateTimeSpan(1, 6, 30, 0)>
<cfset finish = start + span>

<cfoutput>
<p>The span is #NumberFormat(span, "0.0000")# days long.</p>
<p>Starting #DateFormat(start, "mmm d")# at #TimeFormat(start, "HH:mm")#,
the job finishes #DateFormat(finish, "mmm d")# at #TimeFormat(finish, "HH:mm")#.</p>
</cfoutput>
