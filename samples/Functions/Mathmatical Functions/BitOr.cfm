<!--- BitOr returns the bitwise inclusive OR of two integers. --->
<cfset canRead = 1>
<cfset canWrite = 2>
<cfset canDelete = 4>
<cfset rights = BitOr(canRead, canDelete)>

<cfoutput>
<p>Read plus delete: #rights# (binary #FormatBaseN(rights, 2)#)</p>
<cfset rights = BitOr(rights, canWrite)>
<p>After adding write: #rights# (binary #FormatBaseN(rights, 2)#)</p>
<p>BitOr(12, 10) is #BitOr(12, 10)#.</p>
</cfoutput>
