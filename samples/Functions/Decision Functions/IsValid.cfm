<!--- IsValid tests a value against a data type, a numeric range or a regular expression. --->
<cfset email = "pat@example.com">
<cfset quantity = "12.5">
<cfset rating = 7>
<cfset zip = "90210">

<cfoutput>
<p>#email# is an e-mail address: #YesNoFormat(IsValid("email", email))#</p>
<p>#quantity# is an integer: #YesNoFormat(IsValid("integer", quantity))#</p>
<p>#rating# lies between 1 and 10: #YesNoFormat(IsValid("range", rating, 1, 10))#</p>
<p>#zip# has five digits: #YesNoFormat(IsValid("regex", zip, "^[0-9]{5}$"))#</p>
<p>#zip# is a US ZIP code: #YesNoFormat(IsValid("zipcode", zip))#</p>
</cfoutput>
