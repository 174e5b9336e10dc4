<!--- A form and its action page that checks the submitted values on the server before using them. --->
<!--- This sample holds two files; copy each section below into its own file in one folder. --->

<!--- ===== File 1 of 2: signup.cfm (the form) ===== --->
<form action="signupAction.cfm" method="post">
  <p>Name: <input type="text" name="fullName" maxlength="60"></p>
  <p>Email: <input type="text" name="email" maxlength="100"></p>
  <p>Age: <input type="text" name="age" size="3"></p>
  <p><input type="checkbox" name="agree" value="yes"> I accept the terms</p>
  <p><input type="submit" value="Sign up"></p>
</form>
<!--- ===== End of signup.cfm ===== --->

<!--- ===== File 2 of 2: signupAction.cfm (the action page) ===== --->
<!--- Give every expected field a default, so a missing field cannot cause an error. --->
<cfparam name="form.fullName" default="">
<cfparam name="form.email" default="">
<cfparam name="form.age" default="">
<cfparam name="form.agree" default="no">

<cfset errors = ArrayNew(1)>
<cfif Len(Trim(form.fullName)) EQ 0>
  <cfset ArrayAppend(errors, "Please enter your name.")>
</cfif>
<cfif NOT IsValid("email", Trim(form.email))>
  <cfset ArrayAppend(errors, "Please enter a valid email address.")>
</cfif>
<cfif NOT IsValid("integer", form.age)>
  <cfset ArrayAppend(errors, "Age must be a whole number.")>
<cfelseif form.age LT 13 OR form.age GT 120>
  <cfset ArrayAppend(errors, "Age must be between 13 and 120.")>
</cfif>
<cfif form.agree NEQ "yes">
  <cfset ArrayAppend(errors, "You must accept the terms.")>
</cfif>

<cfoutput>
<cfif ArrayLen(errors) GT 0>
  <h2>Please correct the following:</h2>
  <ul>
  <cfloop index="i" from="1" to="#ArrayLen(errors)#">
    <li>#errors[i]#</li>
  </cfloop>
  </ul>
  <p><a href="javascript:history.back()">Go back to the form</a></p>
<cfelse>
  <h2>Thank you, #HTMLEditFormat(Trim(form.fullName))#!</h2>
  <p>We will write to #HTMLEditFormat(Trim(form.email))# to confirm your sign-up.</p>
</cfif>
</cfoutput>
<!--- ===== End of signupAction.cfm ===== --->
