<!--- ArraySum adds up all the numbers in a one-dimensional array. --->
<cfset cart = ArrayNew(1)>
<cfset ArrayAppend(cart, 4.50)>
<cfset ArrayAppend(cart, 12.00)>
<cfset ArrayAppend(cart, 3.25)>

<cfoutput>
<p>Items in cart: #ArrayLen(cart)#</p>
<p>Order total: #DollarFormat(ArraySum(cart))#</p>
</cfoutput>
