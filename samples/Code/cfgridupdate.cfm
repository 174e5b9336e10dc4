<!--- cfgridupdate writes the inserts, edits and deletes made in a submitted cfgrid back to a database table. --->
<!--- Set yourDSN to a data source whose Employees table has the key EmployeeID and the columns FirstName and LastName. --->
<cfif IsDefined("form.saveChanges")>
  <cfgridupdate grid="staffGrid" dataSource="yourDSN" tableName="Employees" keyOnly="yes">
  <cfoutput><p>Your changes were saved.</p></cfoutput>
</cfif>

<cfquery name="staff" datasource="yourDSN">
  SELECT EmployeeID, FirstName, LastName
  FROM Employees
  ORDER BY LastName
</cfquery>

<cfform name="staffForm" format="flash" width="420" height="260">
  <cfgrid name="staffGrid" query="staff" selectMode="edit" insert="yes" delete="yes" height="180" width="380">
    <cfgridcolumn name="EmployeeID" display="no" />
    <cfgridcolumn name="FirstName" header="First name" />
    <cfgridcolumn name="LastName" header="Last name" />
  </cfgrid>
  <cfinput type="submit" name="saveChanges" value="Save changes" />
</cfform>
