<!--- Sending an order confirmation email with cfmail, with a plain text part and an HTML part. --->
<!--- Set server to your mail server, and to and from to real addresses. --->
<cfset order = StructNew()>
<cfset order.number = 10452>
<cfset order.customer = "Maria Lopez">
<cfset order.email = "maria@example.com">
<cfset order.total = 86.40>

<cftry>
  <!--- cfmail resolves #expressions# in its attributes and body, like cfoutput. --->
  <!--- spoolEnable="no" sends at once, so a mail server failure reaches cfcatch; a spooled message fails later, in the mail log. --->
  <cfmail to="#order.email#" from="shop@example.com"
      subject="Your order #order.number# is confirmed"
      server="mail.example.com" spoolEnable="no">
    <cfmailparam name="Reply-To" value="help@example.com">
    <cfmailpart type="text">
Dear #order.customer#,

Thank you for your order #order.number#.
The total is #DollarFormat(order.total)#.

The Shop Team
    </cfmailpart>
    <!--- The HTML part is markup: escape the data in it, as on a page. --->
    <cfmailpart type="html">
      <p>Dear #HTMLEditFormat(order.customer)#,</p>
      <p>Thank you for your order <strong>#order.number#</strong>.</p>
      <p>The total is <strong>#DollarFormat(order.total)#</strong>.</p>
      <p>The Shop Team</p>
    </cfmailpart>
  </cfmail>

  <cfoutput>
    <p>A confirmation for #HTMLEditFormat(order.email)# was handed to the mail server.</p>
  </cfoutput>

  <cfcatch type="any">
    <!--- The reason goes to the log; the visitor gets a short sentence. --->
    <cflog file="mail" type="error" text="Order #order.number# confirmation not sent: #cfcatch.message#">
    <p>The confirmation email could not be sent just now; your order is safe.</p>
  </cfcatch>
</cftry>
