<!--- cfprocparam passes an input or output parameter to the stored procedure called by cfstoredproc. --->
<!--- Set dataSource, and procedure to a procedure taking a customer id and returning an order count. --->
<cfset customerID = 42>
<cfstoredproc procedure="CountCustomerOrders" dataSource="yourDSN">
  <cfprocparam type="in" cfsqltype="cf_sql_integer" value="#customerID#">
  <cfprocparam type="out" cfsqltype="cf_sql_integer" variable="orderCount">
</cfstoredproc>

<cfoutput>
  <p>Customer #customerID# has placed #orderCount# orders.</p>
</cfoutput>
