<!--- Replace swaps one or all occurrences of a substring for another, matching case. --->
<cfset template = "Dear [name], your order [order] has shipped. Thank you, [name]!">

<cfset firstOnly = Replace(template, "[name]", "Alex")>
<cfset letter = Replace(template, "[name]", "Alex", "ALL")>
<cfset letter = Replace(letter, "[order]", "A-1001")>

<cfoutput>
<p>Template: #template#</p>
<p>One replacement: #firstOnly#</p>
<p>Finished letter: #letter#</p>
<p>Case matters: #Replace("Cat cat CAT", "cat", "dog", "ALL")#</p>
</cfoutput>
