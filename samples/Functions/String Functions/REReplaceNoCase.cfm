<!--- REReplaceNoCase replaces text that matches a regular expression, ignoring case. --->
<cfset userText = "Hello <B>there</B>, <i>friend</i>! <SCRIPT>alert(1)</SCRIPT>">

<!--- Remove script blocks first, then any remaining tags; still escape the result, since stripping tags alone is not safe. --->
<cfset cleaned = REReplaceNoCase(userText, "<script[^>]*>.*</script>", "", "ALL")>
<cfset cleaned = REReplaceNoCase(cleaned, "<[a-z/][^>]*>", "", "ALL")>

<cfoutput>
<p>Submitted: #HTMLEditFormat(userText)#</p>
<p>Cleaned: #HTMLEditFormat(cleaned)#</p>
<p>#REReplaceNoCase("Red red RED", "red", "blue")# (first match only)</p>
</cfoutput>
