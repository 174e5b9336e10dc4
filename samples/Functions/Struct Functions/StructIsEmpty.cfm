<!--- StructIsEmpty returns true when a structure has no keys. --->
<cfset errors = StructNew()>
<cfset email = "not-an-address">

<cfif NOT Find("@", email)>
  <cfset errors.email = "Please enter a valid e-mail address.">
</cfif>

<cfoutput>
<cfif StructIsEmpty(errors)>
  <p>The form is valid.</p>
<cfelse>
  <p>Please fix the following: #errors.email#</p>
</cfif>
</cfoutput>
