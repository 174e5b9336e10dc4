<!--- ListLast returns the last element of a list. --->
<cfset fileName = "holiday.photo.jpg">
<cfset urlPath = "/images/2005/beach.png">

<cfoutput>
<p>Extension of #fileName#: #ListLast(fileName, ".")#</p>
<p>File part of #urlPath#: #ListLast(urlPath, "/")#</p>
<p>Last of "red,green,blue": #ListLast("red,green,blue")#</p>
</cfoutput>
