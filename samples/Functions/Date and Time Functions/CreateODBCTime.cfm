<!--- CreateODBCTime formats the time part of a date-time value as an ODBC time literal. --->
<cfset opening = CreateTime(9, 15, 0)>

<cfoutput>
<p>Opening time as an ODBC time literal: #CreateODBCTime(opening)#</p>
<p>The time right now as an ODBC time literal: #CreateODBCTime(Now())#</p>
</cfoutput>
