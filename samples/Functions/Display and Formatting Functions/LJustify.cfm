<!--- LJustify pads a string on the right so it is left-aligned in a field of the given width. --->
<cfset items = "Tea,Coffee,Hot chocolate">
<cfset prices = "1.50,2.25,2.80">

<cfoutput>
<pre>
<cfloop index="i" from="1" to="#ListLen(items)#">#LJustify(ListGetAt(items, i), 16)#| #ListGetAt(prices, i)#
</cfloop>
</pre>
</cfoutput>
