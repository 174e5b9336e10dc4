<!--- Wrap inserts line breaks into text so that no line is longer than a given number of characters. --->
<cfset paragraph = "ColdFusion can send plain-text mail, and many mail readers expect lines of no more than about seventy characters. Wrap breaks long text at spaces to fit.">

<cfoutput>
<p>Wrapped at 40 characters:</p>
<pre>#Wrap(paragraph, 40)#</pre>
<p>Wrapped at 25 characters, with existing line breaks removed first:</p>
<pre>#Wrap(paragraph, 25, true)#</pre>
</cfoutput>
