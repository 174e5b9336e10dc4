<!--- ListChangeDelims returns a list with its delimiters replaced by a new delimiter string. --->
<cfset colors = "red,green,blue,yellow">
<cfset piped = ListChangeDelims(colors, " | ")>
<cfset tags = "alpha;beta;gamma">
<cfset spaced = ListChangeDelims(tags, ", ", ";")>

<cfoutput>
<p>Original list: #colors#</p>
<p>With pipes: #piped#</p>
<p>Semicolons replaced: #spaced#</p>
</cfoutput>
