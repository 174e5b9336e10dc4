<!--- IsNumericDate checks whether a number is a valid date/time value in ColdFusion's internal day count. --->
<cfset candidates = "38390.5,1,-700000,3000000">

<cfoutput>
<ul>
<cfloop list="#candidates#" index="n">
  <cfset serial = Val(n)>
  <cfif IsNumericDate(serial)>
    <li>#n# is a valid date value: #DateFormat(serial, "mmm d, yyyy")# #TimeFormat(serial, "h:mm tt")#</li>
  <cfelse>
    <li>#n# is outside the range of dates</li>
  </cfif>
</cfloop>
</ul>
</cfoutput>
