<!--- CreateODBCDate formats a date as an ODBC date literal such as {d '2005-06-01'}. --->
<!--- In a cfquery, write the call into the SQL itself:  WHERE order_date >= #CreateODBCDate(startDate)# --->
<!--- Never build the SQL as a string first: cfquery doubles the quotes in a variable's text, and the query breaks. --->
<!--- Better still, pass the date through cfqueryparam, as the query below does. --->
<cfset startDate = CreateDate(2005, 6, 1)>
<cfset odbcDate = CreateODBCDate(startDate)>

<!--- Set datasource to a data source of your own that has an orders table. --->
<cfquery name="recentOrders" datasource="shop">
  SELECT order_id, order_date FROM orders
  WHERE order_date >= <cfqueryparam value="#startDate#" cfsqltype="cf_sql_date">
</cfquery>

<cfoutput>
<p>ODBC date literal: #odbcDate#</p>
<p>Orders since #DateFormat(startDate, "mmmm d, yyyy")#: #recentOrders.recordCount#</p>
</cfoutput>
