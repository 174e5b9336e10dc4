<!--- GetTickCount returns a millisecond counter; subtracting two readings tells how long some code took. --->
<cfset startTicks = GetTickCount()>

<cfset total = 0>
<cfloop index="i" from="1" to="100000">
  <cfset total = total + i>
</cfloop>

<cfset elapsed = GetTickCount() - startTicks>

<cfoutput>
<p>The sum of 1 to 100000 is #total#.</p>
<p>Working it out took #elapsed# milliseconds.</p>
</cfoutput>
