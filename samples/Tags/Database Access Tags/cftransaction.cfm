<!--- cftransaction makes several queries one unit: they all take effect, or none do. --->
<!--- Set dataSource to a data source with an Accounts table (AccountID, Balance). --->
<cfset amount = 100>
<cftry>
  <cftransaction>
    <cfquery name="takeOut" dataSource="yourDSN">
      UPDATE Accounts
      SET Balance = Balance - <cfqueryparam value="#amount#" cfsqltype="cf_sql_decimal">
      WHERE AccountID = <cfqueryparam value="1" cfsqltype="cf_sql_integer">
    </cfquery>
    <cfquery name="putIn" dataSource="yourDSN">
      UPDATE Accounts
      SET Balance = Balance + <cfqueryparam value="#amount#" cfsqltype="cf_sql_decimal">
      WHERE AccountID = <cfqueryparam value="2" cfsqltype="cf_sql_integer">
    </cfquery>
  </cftransaction>
  <cfoutput><p>Moved #DollarFormat(amount)# from account 1 to account 2.</p></cfoutput>
  <cfcatch type="database">
    <!--- An error inside the transaction rolls back both updates. --->
    <!--- The database's message goes to the log; it can show table names and SQL. --->
    <cflog file="transfers" type="error" text="Transfer failed: #cfcatch.message#">
    <p>The transfer failed and was undone.</p>
  </cfcatch>
</cftry>
