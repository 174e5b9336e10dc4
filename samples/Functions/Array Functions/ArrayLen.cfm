<!--- ArrayLen returns how many elements an array holds. --->
<cfset planets = ArrayNew(1)>
<cfset ArrayAppend(planets, "Mercury")>
<cfset ArrayAppend(planets, "Venus")>
<cfset ArrayAppend(planets, "Earth")>
<cfset ArrayAppend(planets, "Mars")>

<cfoutput>
<p>The array holds #ArrayLen(planets)# planets.</p>
<p>The last one is #planets[ArrayLen(planets)]#.</p>
</cfoutput>
