<!--- Reverse returns a string with its characters in the opposite order. --->
<cfset words = "level,coffee,racecar,editor">

<cfoutput>
<ul>
<cfloop index="w" list="#words#">
  <li>#w# reversed is #Reverse(w)#
  <cfif CompareNoCase(w, Reverse(w)) EQ 0>(a palindrome)</cfif></li>
</cfloop>
</ul>
</cfoutput>
