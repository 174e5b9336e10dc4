<!--- Left returns the given number of characters from the start of a string. --->
<cfset article = "ColdFusion 7 makes it easy to build printable reports, Flash forms and more from plain markup.">
<cfset maxLength = 40>

<cfoutput>
<p>Full text: #article#</p>
<cfif Len(article) GT maxLength>
  <p>Teaser: #Left(article, maxLength)#...</p>
</cfif>
<p>Postal code prefix of "90210": #Left("90210", 3)#</p>
</cfoutput>
