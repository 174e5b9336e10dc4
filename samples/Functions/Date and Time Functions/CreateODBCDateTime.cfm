<!--- CreateODBCDateTime formats a date-time value as an ODBC timestamp literal, ready to be placed in SQL. --->
<cfset cutoff = CreateDateTime(2005, 12, 31, 23, 59, 59)>
<cfset odbcStamp = CreateODBCDateTime(cutoff)>
<cfset sql = "DELETE FROM sessions WHERE last_seen < " & odbcStamp>

<cfoutput>
<p>ODBC timestamp: #odbcStamp#</p>
<p>Current time as a timestamp: #CreateODBCDateTime(Now())#</p>
<p>Used in a SQL statement: #sql#</p>
</cfoutput>
