<!--- cflocation sends the browser to another address, for example after a form was handled. --->
<!--- Create thanks.cfm beside this page, or set url to any other page of your site. --->
<cfif IsDefined("form.email")>
  <cflocation url="thanks.cfm?email=#URLEncodedFormat(form.email)#" addToken="no">
</cfif>

<cfoutput>
<form action="#CGI.SCRIPT_NAME#" method="post">
  Your email: <input type="text" name="email">
  <input type="submit" value="Subscribe">
</form>
</cfoutput>
