<!--- LTrim removes spaces from the start of a string and leaves the end alone. --->
<cfset padded = "     indented text   ">

<cfoutput>
<pre>
Original: [#padded#]
LTrim:    [#LTrim(padded)#]
Length before #Len(padded)#, after #Len(LTrim(padded))#
</pre>
</cfoutput>
