<!--- ListSetAt replaces the element at a given position of a list with a new value. --->
<cfset lights = "red,green,blue">

<cfoutput>
<p>Before: #lights#</p>
<cfset lights = ListSetAt(lights, 2, "orange")>
<p>After replacing element 2: #lights#</p>
<cfset ip = ListSetAt("192.168.0.10", 4, "99", ".")>
<p>Address with a new last part: #ip#</p>
</cfoutput>
