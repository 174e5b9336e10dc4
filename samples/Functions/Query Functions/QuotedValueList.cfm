<!--- QuotedValueList returns the values of one query column as a list with each value in single quotes. --->
<cfset codes = QueryNew("code,country")>
<cfset QueryAddRow(codes, 3)>
<cfset QuerySetCell(codes, "code", "NO", 1)>
<cfset QuerySetCell(codes, "country", "Norway", 1)>
<cfset QuerySetCell(codes, "code", "PE", 2)>
<cfset QuerySetCell(codes, "country", "Peru", 2)>
<cfset QuerySetCell(codes, "code", "EG", 3)>
<cfset QuerySetCell(codes, "country", "Egypt", 3)>

<cfoutput>
<p>Quoted codes: #QuotedValueList(codes.code)#</p>
<p>Quoted countries, separated by a pipe: #QuotedValueList(codes.country, "|")#</p>
</cfoutput>
