<!--- YesNoFormat shows a Boolean or number as Yes or No; any non-zero number counts as Yes. --->
<cfset subscribed = true>
<cfset itemsInCart = 0>
<cfset points = -5>

<cfoutput>
<p>Subscribed: #YesNoFormat(subscribed)#</p>
<p>Cart has items: #YesNoFormat(itemsInCart)#</p>
<p>Points not zero: #YesNoFormat(points)#</p>
<p>Is 3 greater than 2: #YesNoFormat(3 GT 2)#</p>
</cfoutput>
