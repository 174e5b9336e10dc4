<!--- cfform builds an HTML, Flash or XML form whose fields ColdFusion can check before the form is sent. --->
<!--- Its checks run in the browser, which a visitor can switch off: the action page checks again on the server. --->
<cfif IsDefined("form.email") AND IsDefined("form.fullName")>
  <cfif Len(Trim(form.fullName)) AND IsValid("email", form.email)>
    <cfoutput>
    <p>Thank you, #HTMLEditFormat(form.fullName)#.</p>
    <p>We will write to #HTMLEditFormat(form.email)#.</p>
    </cfoutput>
  <cfelse>
    <p>Please go back and enter your name and a valid e-mail address.</p>
  </cfif>
<cfelse>
  <cfform name="signupForm" format="html">
    <p>Name:
      <cfinput type="text" name="fullName" required="yes" message="Please enter your name." /></p>
    <p>E-mail:
      <cfinput type="text" name="email" validate="email" required="yes" message="Please enter a valid e-mail address." /></p>
    <cfinput type="submit" name="signup" value="Sign up" />
  </cfform>
</cfif>
