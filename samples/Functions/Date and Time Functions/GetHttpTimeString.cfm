<!--- GetHttpTimeString formats a date-time in GMT the way HTTP headers such as Expires and Last-Modified expect. --->
<cfset expiresAt = DateAdd("h", 1, Now())>
<cfheader name="Expires" value="#GetHttpTimeString(expiresAt)#">

<cfoutput>
<p>Now, as an HTTP date: #GetHttpTimeString(Now())#</p>
<p>This page may be cached until: #GetHttpTimeString(expiresAt)#</p>
</cfoutput>
