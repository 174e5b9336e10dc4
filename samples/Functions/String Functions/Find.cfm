<!--- Find returns the position of the first occurrence of a substring, matching case, or 0 when it is absent. --->
<cfset sentence = "The cat sat on the mat with the other cat.">

<cfoutput>
<p>Text: #sentence#</p>
<p>First "cat" at position #Find("cat", sentence)#.</p>
<p>"The" at #Find("The", sentence)#, but "THE" at #Find("THE", sentence)# (case matters).</p>
<p>All positions of "cat":
<cfset pos = Find("cat", sentence)>
<cfloop condition="pos GT 0">
  #pos#
  <cfset pos = Find("cat", sentence, pos + 1)>
</cfloop>
</p>
</cfoutput>
