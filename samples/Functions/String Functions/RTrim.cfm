<!--- RTrim removes spaces from the end of a string and leaves the start alone. --->
<cfset fixedWidth = "Widget      ">

<cfoutput>
<pre>
Original: [#fixedWidth#]
RTrim:    [#RTrim(fixedWidth)#]
Length before #Len(fixedWidth)#, after #Len(RTrim(fixedWidth))#
</pre>
</cfoutput>
