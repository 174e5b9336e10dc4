<!--- cfstoredproc calls a stored procedure in a database, with cfprocparam and cfprocresult inside it. --->
<!--- Set dataSource, and procedure to a procedure that takes a region code and returns its orders. --->
<cfstoredproc procedure="GetOrdersByRegion" dataSource="yourDSN" returnCode="yes">
  <cfprocparam type="in" cfsqltype="cf_sql_varchar" value="WEST">
  <cfprocresult name="orders">
</cfstoredproc>

<cfoutput>
  <p>The procedure finished with status code #cfstoredproc.statusCode#.</p>
  <p>It returned #orders.RecordCount# orders.</p>
</cfoutput>
