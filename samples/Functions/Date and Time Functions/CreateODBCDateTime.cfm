<!--- CreateODBCDateTime formats a date-time value as an ODBC timestamp literal such as {ts '2005-12-31 23:59:59'}. --->
<!--- In a cfquery, write the call into the SQL itself:  WHERE last_seen < #CreateODBCDateTime(cutoff)# --->
<!--- Never build the SQL as a string first: cfquery doubles the quotes in a variable's text, and the query breaks. --->
<!--- Better still, pass the value through cfqueryparam, as the query below does. --->
<cfset cutoff = CreateDateTime(2005, 12, 31, 23, 59, 59)>
<cfset odbcStamp = CreateODBCDateTime(cutoff)>

<!--- Set datasource to a data source of your own that has a sessions table. --->
<cfquery name="oldSessions" datasource="shop">
  DELETE FROM sessions
  WHERE last_seen < <cfqueryparam value="#cutoff#" cfsqltype="cf_sql_timestamp">
</cfquery>

<cfoutput>
<p>ODBC timestamp: #odbcStamp#</p>
<p>Current time as a timestamp: #CreateODBCDateTime(Now())#</p>
</cfoutput>
