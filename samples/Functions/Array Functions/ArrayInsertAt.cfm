<!--- ArrayInsertAt puts a value at a given position and shifts the following elements up by one. --->
<cfset steps = ArrayNew(1)>
<cfset ArrayAppend(steps, "Boil water")>
<cfset ArrayAppend(steps, "Pour into cup")>
<cfset ArrayAppend(steps, "Drink")>

<!--- A step was forgotten: it belongs in second place --->
<cfset ArrayInsertAt(steps, 2, "Add a tea bag")>

<cfoutput>
<ol>
<cfloop index="i" from="1" to="#ArrayLen(steps)#">
  <li>#steps[i]#</li>
</cfloop>
</ol>
</cfoutput>
