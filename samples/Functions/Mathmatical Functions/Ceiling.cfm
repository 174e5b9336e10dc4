<!--- Ceiling returns the smallest integer that is greater than or equal to a number. --->
<cfset items = 47>
<cfset perPage = 10>
<cfset pages = Ceiling(items / perPage)>

<cfoutput>
<p>#items# items at #perPage# per page need #pages# pages.</p>
<p>Ceiling(3.2) is #Ceiling(3.2)#.</p>
<p>Ceiling(-3.7) is #Ceiling(-3.7)#.</p>
<p>Ceiling(5) is #Ceiling(5)#.</p>
</cfoutput>
