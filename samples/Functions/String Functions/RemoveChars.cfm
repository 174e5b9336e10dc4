<!--- RemoveChars deletes a given number of characters from a string, starting at a given position. --->
<cfset cardNumber = "4111111111111111">
<cfset lastFour = RemoveChars(cardNumber, 1, Len(cardNumber) - 4)>
<cfset sentence = "This is a very very long sentence.">

<cfoutput>
<p>Card ending in #lastFour#</p>
<p>Before: #sentence#</p>
<p>After:  #RemoveChars(sentence, 11, 5)#</p>
</cfoutput>
