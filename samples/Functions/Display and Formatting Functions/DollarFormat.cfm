<!--- DollarFormat shows a number as US dollars with a dollar sign, commas and two decimals. --->
<cfset subtotal = 1234.5>
<cfset discount = -75>
<cfset shipping = 0>

<cfoutput>
<p>Subtotal: #DollarFormat(subtotal)#</p>
<p>Discount: #DollarFormat(discount)#</p>
<p>Shipping: #DollarFormat(shipping)#</p>
<p>Total: #DollarFormat(subtotal + discount + shipping)#</p>
</cfoutput>
