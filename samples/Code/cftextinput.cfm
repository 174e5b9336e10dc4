<!--- cftextinput puts a Java applet text box in a cfform; it is deprecated in ColdFusion 7, use cfinput type="text" instead. --->
<cfif IsDefined("form.zip")>
  <cfoutput><p>ZIP code: #HTMLEditFormat(form.zip)#</p></cfoutput>
</cfif>

<cfform name="zipForm">
  <p>ZIP code:</p>
  <cftextinput name="zip" size="10" maxLength="10" validate="zipcode"
    required="yes" message="Please enter a US ZIP code.">
  <cfinput type="submit" name="send" value="Send" />
</cfform>
