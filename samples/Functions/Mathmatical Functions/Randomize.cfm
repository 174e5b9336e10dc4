<!--- Randomize seeds the random number generator, so the same seed gives the same sequence from Rand. --->
<cfset Randomize(42)>

<cfoutput>
<p>Three numbers after seeding with 42 (the same on every request):</p>
<ul>
<cfloop index="i" from="1" to="3">
  <li>#NumberFormat(Rand(), "0.0000")#</li>
</cfloop>
</ul>
</cfoutput>
