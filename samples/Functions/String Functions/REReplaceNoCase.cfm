<!--- REReplaceNoCase replaces text that matches a regular expression, ignoring case. --->
<cfset userText = "Hello <B>there</B>, <SCRIPT>alert(1)</SCRIPT><i>friend</i>! <script>alert(2)</script>">

<!--- Remove script blocks first (.*? stops at the nearest end tag, so text between two scripts stays), --->
<!--- then any remaining tags; still escape the result, since stripping tags alone is not safe. --->
<cfset cleaned = REReplaceNoCase(userText, "<script[^>]*>.*?</script>", "", "ALL")>
<cfset cleaned = REReplaceNoCase(cleaned, "<[a-z/][^>]*>", "", "ALL")>

<cfoutput>
<p>Submitted: #HTMLEditFormat(userText)#</p>
<p>Cleaned: #HTMLEditFormat(cleaned)#</p>
<p>#REReplaceNoCase("Red red RED", "red", "blue")# (first match only)</p>
</cfoutput>
