<!--- GetEncoding returns the character set ColdFusion uses to decode values in the Form or URL scope. --->
<cfoutput>
<p>URL values are decoded as: #GetEncoding("URL")#</p>
<p>Form values are decoded as: #GetEncoding("Form")#</p>
</cfoutput>

<cfset SetEncoding("URL", "ISO-8859-1")>
<cfoutput>
<p>After SetEncoding, URL values are decoded as: #GetEncoding("URL")#</p>
</cfoutput>
