<!--- ListDeleteAt returns a list with the element at a given position removed. --->
<cfset steps = "Plan,Build,Oops,Test,Ship">

<cfoutput>
<p>Before: #steps#</p>
<cfset steps = ListDeleteAt(steps, 3)>
<p>After removing element 3: #steps#</p>
<p>The list now has #ListLen(steps)# elements.</p>
</cfoutput>
