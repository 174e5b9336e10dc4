<!--- cftextarea creates a multi-line text box inside cfform that ColdFusion can validate. --->
<cfif IsDefined("form.message")>
  <cfoutput>
  <p>Your message has #Len(form.message)# characters:</p>
  <p>#HTMLEditFormat(form.message)#</p>
  </cfoutput>
<cfelse>
  <cfform name="messageForm">
    <p>Message:</p>
    <!--- The body is the initial text; left empty, so that required can catch an empty message. --->
    <cftextarea name="message" rows="5" cols="40" required="yes"
      message="Please write a message."></cftextarea>
    <p><cfinput type="submit" name="send" value="Send" /></p>
  </cfform>
</cfif>
