<!--- CreateODBCDate formats a date as an ODBC date literal, ready to be placed in SQL. --->
<cfset startDate = CreateDate(2005, 6, 1)>
<cfset odbcDate = CreateODBCDate(startDate)>
<cfset sql = "SELECT * FROM orders WHERE order_date >= " & odbcDate>

<cfoutput>
<p>ODBC date literal: #odbcDate#</p>
<p>Used in a SQL statement: #sql#</p>
</cfoutput>
