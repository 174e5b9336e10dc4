<!--- ArrayAppend adds a value after the last element of an array. --->
<cfset basket = ArrayNew(1)>
<cfset ArrayAppend(basket, "Apples")>
<cfset ArrayAppend(basket, "Bread")>
<cfset ArrayAppend(basket, "Cheese")>

<cfoutput>
<p>The basket holds #ArrayLen(basket)# items:</p>
<ol>
<cfloop index="i" from="1" to="#ArrayLen(basket)#">
  <li>#basket[i]#</li>
</cfloop>
</ol>
</cfoutput>
