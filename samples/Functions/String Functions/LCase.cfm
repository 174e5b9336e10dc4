<!--- LCase converts every letter of a string to lower case. --->
<cfset email = "Jane.Doe@Example.COM">
<cfset title = "WELCOME TO OUR STORE">

<cfoutput>
<p>As typed: #email#</p>
<p>Stored as: #LCase(email)#</p>
<p>#title# becomes #LCase(title)#</p>
</cfoutput>
