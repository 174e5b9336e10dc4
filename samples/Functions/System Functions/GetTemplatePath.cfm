<!--- GetTemplatePath returns the path of the requested page; it has been deprecated since ColdFusion MX, so use GetBaseTemplatePath instead. --->
<cfset oldStyle = GetTemplatePath()>
<cfset newStyle = GetBaseTemplatePath()>

<cfoutput>
<p>GetTemplatePath(): #oldStyle#</p>
<p>GetBaseTemplatePath(): #newStyle#</p>
<p>Same result: #YesNoFormat(oldStyle EQ newStyle)#</p>
</cfoutput>
