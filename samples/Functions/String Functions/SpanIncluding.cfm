<!--- SpanIncluding returns the characters at the start of a string as long as each one is in a set. --->
<cfset productCode = "4821XL-BLUE">
<cfset digits = "0123456789">

<cfoutput>
<p>Code: #productCode#</p>
<p>Leading number: #SpanIncluding(productCode, digits)#</p>
<p>Leading letters of "abc123": #SpanIncluding("abc123", "abcdefghijklmnopqrstuvwxyz")#</p>
<p>No match gives an empty string: [#SpanIncluding("XYZ", digits)#]</p>
</cfoutput>
