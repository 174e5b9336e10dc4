<!--- FindNoCase returns the position of the first occurrence of a substring, ignoring case, or 0 when it is absent. --->
<cfset comment = "This product is GREAT, really great.">

<cfoutput>
<p>Text: #comment#</p>
<p>Find("great") gives #Find("great", comment)#.</p>
<p>FindNoCase("great") gives #FindNoCase("great", comment)#.</p>
<p>FindNoCase("great") from position 20 gives #FindNoCase("great", comment, 20)#.</p>
<cfif FindNoCase("great", comment)>
  <p>The comment sounds positive.</p>
</cfif>
</cfoutput>
