<!--- Min returns the smaller of two numbers. --->
<cfset priceA = 19.99>
<cfset priceB = 17.50>
<cfset priceC = 18.25>
<cfset cheapest = Min(Min(priceA, priceB), priceC)>
<cfset requested = 500>

<cfoutput>
<p>The cheaper of #priceA# and #priceB# is #Min(priceA, priceB)#.</p>
<p>The cheapest of the three is #DollarFormat(cheapest)#.</p>
<p>A request for #requested# rows is capped at #Min(requested, 100)#.</p>
</cfoutput>
