<!--- UCase converts every letter of a string to upper case. --->
<cfset state = "ca">
<cfset heading = "Monthly sales summary">

<cfoutput>
<p>State code: #UCase(state)#</p>
<h3>#UCase(heading)#</h3>
<p>Name with a capital first letter: #UCase(Left("oliver", 1))##Mid("oliver", 2, Len("oliver"))#</p>
</cfoutput>
