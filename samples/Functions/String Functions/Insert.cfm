<!--- Insert puts a substring into a string after a given character position (0 puts it at the start). --->
<cfset phone = "5551234567">
<cfset phone = Insert(") ", phone, 3)>
<cfset phone = Insert("-", phone, 8)>
<cfset phone = Insert("(", phone, 0)>

<cfset greeting = "Hello world">
<cfset greeting = Insert(",", greeting, 5)>

<cfoutput>
<p>Formatted phone number: #phone#</p>
<p>Greeting: #greeting#</p>
</cfoutput>
