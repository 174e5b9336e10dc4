<!--- cfpop reads the headers or whole messages from a POP3 mailbox, or deletes messages there. --->
<!--- Set server, username and password to your own POP3 mailbox. --->
<cfpop server="pop.example.com" username="you@example.com" password="yourPassword"
  action="getHeaderOnly" name="inbox" maxRows="10">

<cfoutput>
<p>The first #inbox.recordCount# message(s) in the mailbox:</p>
<ul>
<cfloop query="inbox">
  <li>#HTMLEditFormat(inbox.subject)# - from #HTMLEditFormat(inbox.from)# (#inbox.date#)</li>
</cfloop>
</ul>
</cfoutput>
