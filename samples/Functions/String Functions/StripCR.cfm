<!--- StripCR removes every carriage-return character from a string, leaving the line feeds. --->
<cfset windowsText = "Line one" & Chr(13) & Chr(10) & "Line two" & Chr(13) & Chr(10) & "Line three">
<cfset unixText = StripCR(windowsText)>

<cfoutput>
<p>Length with CR LF line endings: #Len(windowsText)#</p>
<p>Length after StripCR: #Len(unixText)#</p>
<pre>#unixText#</pre>
</cfoutput>
