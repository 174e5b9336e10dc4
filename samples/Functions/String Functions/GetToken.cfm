<!--- GetToken returns the token at a given position in a string, splitting it on a set of delimiter characters. --->
<cfset logLine = "2005-03-14 08:15:02 GET /index.cfm 200">
<cfset dateStamp = "2005-03-14">

<cfoutput>
<p>Log line: #logLine#</p>
<p>Method: #GetToken(logLine, 3)#</p>
<p>Page: #GetToken(logLine, 4)#</p>
<p>Status: #GetToken(logLine, 5)#</p>
<p>Month from #dateStamp#: #GetToken(dateStamp, 2, "-")#</p>
<p>Token 9 does not exist, so it is empty: [#GetToken(logLine, 9)#]</p>
</cfoutput>
