<!--- cfformitem adds text, formatted HTML, a rule or a spacer to a Flash or XML cfform. --->
<cfform name="feedbackForm" format="flash" width="400" height="280">
  <cfformitem type="html"><b>Tell us what you think</b></cfformitem>
  <cfformitem type="text">All fields are optional.</cfformitem>
  <cfformitem type="hrule"></cfformitem>
  <cfinput type="text" name="visitorName" label="Your name" />
  <cftextarea name="comments" label="Comments" rows="4"></cftextarea>
  <cfformitem type="spacer"></cfformitem>
  <cfinput type="submit" name="send" value="Send feedback" />
</cfform>

<cfif IsDefined("form.send")>
  <cfoutput><p>Thanks for your feedback, #HTMLEditFormat(form.visitorName)#.</p></cfoutput>
</cfif>
