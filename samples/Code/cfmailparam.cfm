<!--- cfmailparam attaches a file to the enclosing cfmail message or adds a mail header to it. --->
<!--- Set server and the addresses to your own, and put a report.txt file beside this page. --->
<cfmail to="manager@example.com" from="reports@example.com"
  subject="Weekly report" server="mail.example.com">
  <cfmailparam name="Reply-To" value="helpdesk@example.com">
  <cfmailparam file="#ExpandPath('report.txt')#">
Hello,

The weekly report is attached.
</cfmail>

<cfoutput>
<p>The report was queued for sending with its attachment.</p>
</cfoutput>
