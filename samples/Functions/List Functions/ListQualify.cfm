<!--- ListQualify puts a qualifier, such as a quote, around each element of a list, or only around its text elements. --->
<cfset names = "Smith,Jones,Lee">
<cfset mixed = "12,apple,7,pear">

<cfoutput>
<p>All elements in single quotes: #ListQualify(names, "'")#</p>
<p>Only alphabetic elements in double quotes: #HTMLEditFormat(ListQualify(mixed, '"', ",", "CHAR"))#</p>
<p>Semicolon list wrapped in asterisks: #ListQualify("x;y;z", "*", ";", "ALL")#</p>
</cfoutput>
