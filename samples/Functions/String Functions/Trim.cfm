<!--- Trim removes spaces from both the start and the end of a string. --->
<cfset typedName = "   Ana Silva    ">

<cfoutput>
<pre>
Typed:   [#typedName#]
Trimmed: [#Trim(typedName)#]
</pre>
<cfif Len(Trim("     ")) EQ 0>
  <p>A field holding only spaces counts as empty after Trim.</p>
</cfif>
</cfoutput>
