<!--- RJustify pads a string on the left so it is right-aligned in a field of the given width. --->
<cfset amounts = "5.00,125.50,1999.99">

<cfoutput>
<pre>
<cfloop list="#amounts#" index="a">Amount: #RJustify(a, 10)#
</cfloop>
</pre>
</cfoutput>
