<!--- Log returns the natural logarithm (base e) of a positive number. --->
<cfset value = 1024>

<cfoutput>
<p>Log(10) is #NumberFormat(Log(10), "0.000000")#.</p>
<p>Log(Exp(2)) is #NumberFormat(Log(Exp(2)), "0.0")#.</p>
<p>The base-2 logarithm of #value# is #NumberFormat(Log(value) / Log(2), "0.00")#.</p>
</cfoutput>
