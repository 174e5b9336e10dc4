<!--- CompareNoCase compares two strings while ignoring case and returns -1, 0 or 1. --->
<cfset typedAnswer = "PARIS">
<cfset correctAnswer = "Paris">

<cfoutput>
<p>Compare gives #Compare(typedAnswer, correctAnswer)#; CompareNoCase gives #CompareNoCase(typedAnswer, correctAnswer)#.</p>
<cfif CompareNoCase(typedAnswer, correctAnswer) EQ 0>
  <p>Correct! The capital of France is #correctAnswer#.</p>
<cfelse>
  <p>Sorry, "#typedAnswer#" is not right.</p>
</cfif>
<p>"apple" against "BANANA": #CompareNoCase("apple", "BANANA")#</p>
</cfoutput>
