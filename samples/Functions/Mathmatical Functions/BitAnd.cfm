<!--- BitAnd returns the bitwise AND of two 32-bit integers. --->
<cfset canRead = 1>
<cfset canWrite = 2>
<cfset canDelete = 4>
<cfset userRights = 5>

<cfoutput>
<p>BitAnd(12, 10) is #BitAnd(12, 10)#.</p>
<p>User rights value: #userRights#</p>
<p>May read: #YesNoFormat(BitAnd(userRights, canRead))#</p>
<p>May write: #YesNoFormat(BitAnd(userRights, canWrite))#</p>
<p>May delete: #YesNoFormat(BitAnd(userRights, canDelete))#</p>
</cfoutput>
