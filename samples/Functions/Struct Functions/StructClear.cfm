<!--- StructClear removes every key from a structure, leaving it empty. --->
<cfset cart = StructNew()>
<cfset cart.item101 = 2>
<cfset cart.item205 = 1>
<cfset cart.item330 = 4>

<cfoutput>
<p>Before: #StructCount(cart)# items in the cart.</p>
<cfset StructClear(cart)>
<p>After StructClear: #StructCount(cart)# items in the cart.</p>
<p>The cart still exists: #YesNoFormat(IsDefined("cart"))#, empty: #YesNoFormat(StructIsEmpty(cart))#</p>
</cfoutput>
