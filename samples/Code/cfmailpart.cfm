<!--- cfmailpart adds one body part to a multipart cfmail, such as a plain text version and an HTML version. --->
<!--- Set server and the addresses to your own. --->
<cfset visitor = "Ada">

<cfmail to="ada@example.com" from="news@example.com"
  subject="Our newsletter" server="mail.example.com">
  <cfmailpart type="text">
Hello #visitor#,
Our new opening hours are 9 to 5, Monday to Saturday.
  </cfmailpart>
  <cfmailpart type="html">
<p>Hello <b>#visitor#</b>,</p>
<p>Our new opening hours are <em>9 to 5</em>, Monday to Saturday.</p>
  </cfmailpart>
</cfmail>

<cfoutput>
<p>The newsletter to #visitor# was queued for sending in text and HTML form.</p>
</cfoutput>
