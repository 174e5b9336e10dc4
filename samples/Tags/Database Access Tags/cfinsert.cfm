<!--- cfinsert adds a new database row from form fields whose names match the table's columns. --->
<!--- Set dataSource to a data source with a Contacts table (FirstName, LastName, Email). --->
<cfif IsDefined("form.FirstName")>
  <cfinsert dataSource="yourDSN" tableName="Contacts" formFields="FirstName,LastName,Email">
  <cfoutput>
    <p>Thank you, #HTMLEditFormat(form.FirstName)#. Your contact details were saved.</p>
  </cfoutput>
<cfelse>
  <cfoutput>
  <form action="#CGI.SCRIPT_NAME#" method="post">
    First name: <input type="text" name="FirstName"><br>
    Last name: <input type="text" name="LastName"><br>
    Email: <input type="text" name="Email"><br>
    <input type="submit" value="Save">
  </form>
  </cfoutput>
</cfif>
