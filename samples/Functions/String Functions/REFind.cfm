<!--- REFind searches a string with a case-sensitive regular expression and returns a position, or a structure of match positions and lengths. --->
<cfset text = "Order ABC-1234 shipped on 2005-06-01.">

<!--- Plain form: position of the first match, or 0. --->
<cfset firstDigit = REFind("[0-9]", text)>

<!--- With returnsubexpressions: pos and len arrays for the match and each group. --->
<cfset result = REFind("([A-Z]+)-([0-9]+)", text, 1, true)>

<cfoutput>
<p>First digit at position #firstDigit#.</p>
<cfif result.pos[1] GT 0>
  <p>Order code: #Mid(text, result.pos[1], result.len[1])#</p>
  <p>Letters: #Mid(text, result.pos[2], result.len[2])#</p>
  <p>Number: #Mid(text, result.pos[3], result.len[3])#</p>
</cfif>
<p>Lower-case "abc" found at: #REFind("abc", text)#</p>
</cfoutput>
