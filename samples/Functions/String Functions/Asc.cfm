<!--- Asc returns the numeric character code of the first character in a string. --->
<cfset word = "Harbor">

<cfoutput>
<p>The first letter of "#word#" has code #Asc(word)#.</p>
<p>Codes of every letter:</p>
<ul>
<cfloop index="i" from="1" to="#Len(word)#">
  <li>#Mid(word, i, 1)# = #Asc(Mid(word, i, 1))#</li>
</cfloop>
</ul>
</cfoutput>
