<!--- Chr returns the character that has a given numeric character code. --->
<cfset alphabet = "">
<cfloop index="code" from="65" to="90">
  <cfset alphabet = alphabet & Chr(code)>
</cfloop>

<!--- Chr(13) & Chr(10) is the usual line break in text files and mail. --->
<cfset newline = Chr(13) & Chr(10)>
<cfset twoLines = "First line" & newline & "Second line">

<cfoutput>
<p>Letters from code 65 to 90: #alphabet#</p>
<pre>#twoLines#</pre>
</cfoutput>
