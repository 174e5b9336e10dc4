<!--- Abs returns the absolute value of a number, that is, the number without its sign. --->
<cfset readings = "12,-7,0,-3.5">
<cfset planned = 250>
<cfset actual = 212>

<cfoutput>
<cfloop list="#readings#" index="r">
  <p>The absolute value of #r# is #Abs(r)#.</p>
</cfloop>
<p>Difference between plan and actual: #Abs(actual - planned)#</p>
</cfoutput>
