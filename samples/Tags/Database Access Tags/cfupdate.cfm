<!--- cfupdate changes an existing row from form fields, finding the row by the table's primary key field. --->
<!--- Set dataSource to a data source with a Contacts table whose primary key is ContactID. --->
<cfif IsDefined("form.ContactID")>
  <cfupdate dataSource="yourDSN" tableName="Contacts" formFields="ContactID,Email">
  <cfoutput>
    <p>Contact #HTMLEditFormat(form.ContactID)# now has the address #HTMLEditFormat(form.Email)#.</p>
  </cfoutput>
<cfelse>
  <cfoutput>
  <form action="#CGI.SCRIPT_NAME#" method="post">
    <input type="hidden" name="ContactID" value="7">
    New email: <input type="text" name="Email"><br>
    <input type="submit" value="Update">
  </form>
  </cfoutput>
</cfif>
