<!--- cfmail sends an e-mail message; its body may use variables and functions like cfoutput. --->
<!--- Set server (or the mail server in the Administrator) and the addresses to your own. --->
<cfset meetingDate = DateAdd("d", 7, Now())>

<cfmail to="friend@example.com" from="webmaster@example.com"
  subject="Meeting reminder" server="mail.example.com">
Hello,

This is a reminder of our meeting on #DateFormat(meetingDate, "dddd, mmmm d")#.

See you there.
</cfmail>

<cfoutput>
<p>A reminder for #DateFormat(meetingDate, "mmmm d")# was queued for sending.</p>
</cfoutput>
