<!--- IncrementValue returns the integer part of a number plus one. --->
<cfset visits = 7>
<cfset visits = IncrementValue(visits)>

<cfoutput>
<p>Visit count after one more visit: #visits#</p>
<p>IncrementValue(4.9) is #IncrementValue(4.9)#.</p>
<p>IncrementValue(-2) is #IncrementValue(-2)#.</p>
</cfoutput>
