<!--- ArrayMin returns the smallest number in a one-dimensional array. --->
<cfset prices = ArrayNew(1)>
<cfset ArrayAppend(prices, 12.99)>
<cfset ArrayAppend(prices, 9.49)>
<cfset ArrayAppend(prices, 15.00)>
<cfset ArrayAppend(prices, 10.25)>

<cfoutput>
<p>Prices from four shops: #ArrayToList(prices)#</p>
<p>Cheapest offer: #DollarFormat(ArrayMin(prices))#</p>
</cfoutput>
