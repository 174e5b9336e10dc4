<!--- ListFirst returns the first element of a list. --->
<cfset fullName = "Jane Q. Public">
<cfset email = "jane@example.com">

<cfoutput>
<p>First name: #ListFirst(fullName, " ")#</p>
<p>Mailbox part of #email#: #ListFirst(email, "@")#</p>
<p>First of "north,south,east,west": #ListFirst("north,south,east,west")#</p>
</cfoutput>
