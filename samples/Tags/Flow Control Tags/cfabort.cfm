<!--- cfabort stops the page at that point; whatever was output before it is still sent. --->
<cfparam name="url.id" default="">

<cfif NOT IsNumeric(url.id)>
  <p>Please give a numeric id in the address, for example ?id=3.</p>
  <cfabort>
</cfif>

<cfoutput>
  <p>Showing record number #HTMLEditFormat(url.id)#.</p>
</cfoutput>
