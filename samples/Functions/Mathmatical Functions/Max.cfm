<!--- Max returns the larger of two numbers. --->
<cfset scoreA = 82>
<cfset scoreB = 91>
<cfset scoreC = 77>
<cfset best = Max(Max(scoreA, scoreB), scoreC)>
<cfset requested = -5>

<cfoutput>
<p>The larger of #scoreA# and #scoreB# is #Max(scoreA, scoreB)#.</p>
<p>The best of the three scores is #best#.</p>
<p>A quantity of #requested# is raised to #Max(requested, 0)#.</p>
</cfoutput>
