<!--- FindOneOf returns the position of the first character in a string that is any one of a set of characters. --->
<cfset userName = "john.smith@home">
<cfset forbidden = "@!##$%& ">
<cfset badPos = FindOneOf(forbidden, userName)>

<cfoutput>
<p>User name: #userName#</p>
<cfif badPos GT 0>
  <p>Character "#Mid(userName, badPos, 1)#" at position #badPos# is not allowed.</p>
<cfelse>
  <p>The user name is acceptable.</p>
</cfif>
<p>First vowel in "rhythm and blues": #FindOneOf("aeiou", "rhythm and blues")#</p>
</cfoutput>
