<!--- CJustify centres a string within a field of the given number of characters. --->
<cfset headings = "Name,Qty,Total">

<cfoutput>
<pre>
<cfloop list="#headings#" index="heading">[#CJustify(heading, 12)#]
</cfloop>
</pre>
</cfoutput>
