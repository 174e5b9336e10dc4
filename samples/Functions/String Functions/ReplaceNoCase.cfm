<!--- ReplaceNoCase swaps one or all occurrences of a substring for another, ignoring case. --->
<cfset post = "This is DARN good. Darn, I really like it, darn it.">

<cfoutput>
<p>Original: #post#</p>
<p>First one only: #ReplaceNoCase(post, "darn", "very")#</p>
<p>All of them: #ReplaceNoCase(post, "darn", "****", "ALL")#</p>
</cfoutput>
