<!--- SpanExcluding returns the characters at the start of a string up to the first one that is in a set. --->
<cfset email = "pat.jones@example.com">
<cfset fullName = "Robert Allen Smith">
<cfset price = "19.95 USD">

<cfoutput>
<p>Mailbox of #email#: #SpanExcluding(email, "@")#</p>
<p>First name of #fullName#: #SpanExcluding(fullName, " ")#</p>
<p>Whole dollars in #price#: #SpanExcluding(price, ". ")#</p>
</cfoutput>
