<!--- cfpop reads the headers or whole messages from a POP3 mailbox, or deletes messages there. --->
<!--- The mailbox's details live in a settings file outside the web root, never in the page: --->
<!--- its [pop] section holds server=, username= and password= lines for your own POP3 mailbox. --->
<cfset settingsFile = ExpandPath("/") & "../settings/site.ini">
<cfpop server="#GetProfileString(settingsFile, "pop", "server")#"
  username="#GetProfileString(settingsFile, "pop", "username")#"
  password="#GetProfileString(settingsFile, "pop", "password")#"
  action="getHeaderOnly" name="inbox" maxRows="10">

<!--- Every header comes from whoever sent the mail: escape each one. --->
<cfoutput>
<p>The first #inbox.recordCount# message(s) in the mailbox:</p>
<ul>
<cfloop query="inbox">
  <li>#HTMLEditFormat(inbox.subject)# - from #HTMLEditFormat(inbox.from)# (#HTMLEditFormat(inbox.date)#)</li>
</cfloop>
</ul>
</cfoutput>
