<!--- cfapplet places a Java applet that is registered in the ColdFusion Administrator inside a cfform. --->
<!--- Set appletSource to the name under which your applet is registered in the Administrator. --->
<cfif IsDefined("form.clockApplet")>
  <cfoutput><p>The applet returned: #HTMLEditFormat(form.clockApplet)#</p></cfoutput>
</cfif>

<cfform name="appletForm">
  <p>Set the time in the applet, then send the form.</p>
  <cfapplet appletSource="yourApplet" name="clockApplet" height="200" width="300">
  <cfinput type="submit" name="send" value="Send" />
</cfform>
