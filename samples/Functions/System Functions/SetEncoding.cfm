<!--- SetEncoding sets the character set used to decode Form or URL values; call it before reading the scope. --->
<cfset SetEncoding("Form", "UTF-8")>
<cfset SetEncoding("URL", "UTF-8")>
<cfparam name="form.city" default="">

<cfoutput>
<form action="#GetFileFromPath(GetBaseTemplatePath())#" method="post">
  City: <input type="text" name="city" value="#HTMLEditFormat(form.city)#">
  <input type="submit" value="Send">
</form>
<cfif Len(form.city)>
  <p>You entered "#HTMLEditFormat(form.city)#", decoded as #GetEncoding("Form")#.</p>
</cfif>
</cfoutput>
