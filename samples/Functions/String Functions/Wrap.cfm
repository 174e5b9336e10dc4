<!--- Wrap inserts line breaks into text so that no line is longer than a given number of characters. --->
<cfset paragraph = "Dear reader," & Chr(10) & "ColdFusion can send plain-text mail, and many mail readers expect lines of no more than about seventy characters. Wrap breaks long text at spaces to fit.">

<cfoutput>
<p>Wrapped at 40 characters; the line break after "Dear reader," is kept:</p>
<pre>#Wrap(paragraph, 40)#</pre>
<p>Wrapped at 40 characters with strip set to true; existing line breaks become spaces first:</p>
<pre>#Wrap(paragraph, 40, true)#</pre>
</cfoutput>
