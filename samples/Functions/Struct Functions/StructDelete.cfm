<!--- StructDelete removes one key and its value from a structure. --->
<cfset user = StructNew()>
<cfset user["name"] = "Jordan">
<cfset user["password"] = "secret">
<cfset user["email"] = "jordan@example.com">

<!--- Remove the password before the structure is shown or stored. --->
<cfset StructDelete(user, "password")>

<cfoutput>
<p>Keys left: #ListSort(StructKeyList(user), "textnocase")#</p>
<p>Deleting a missing key, with the third argument true, returns: #YesNoFormat(StructDelete(user, "phone", true))#</p>
</cfoutput>
