<!--- IsDate tells whether a string can be read as a date/time value. --->
<cfset entries = ArrayNew(1)>
<cfset entries[1] = "02/07/2005">
<cfset entries[2] = "2005-02-07">
<cfset entries[3] = "February 7, 2005">
<cfset entries[4] = "13/45/2005">
<cfset entries[5] = "next Tuesday">

<cfoutput>
<ul>
<cfloop index="i" from="1" to="#ArrayLen(entries)#">
  <cfif IsDate(entries[i])>
    <li>#entries[i]# is a date: #DateFormat(entries[i], "mmmm d, yyyy")#</li>
  <cfelse>
    <li>#entries[i]# is not a date</li>
  </cfif>
</cfloop>
</ul>
</cfoutput>
