<!--- Val returns the number found at the start of a string, or 0 when the string does not start with a number. --->
<cfset inputs = ListToArray("42 apples|3.75kg|none here|-8 degrees", "|")>

<cfoutput>
<ul>
<cfloop index="i" from="1" to="#ArrayLen(inputs)#">
  <li>Val("#inputs[i]#") returns #Val(inputs[i])#</li>
</cfloop>
</ul>
</cfoutput>
