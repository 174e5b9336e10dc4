<!--- Evaluate runs one or more strings as CFML expressions and returns the result of the last one. --->
<cfset price1 = 10>
<cfset price2 = 25>
<cfset price3 = 40>

<!--- A variable whose name is built needs no Evaluate: the variables scope takes the name in brackets. --->
<cfset total = 0>
<cfloop index="i" from="1" to="3">
  <cfset total = total + variables["price" & i]>
</cfloop>

<!--- Evaluate is for a formula held as text. Never evaluate text a visitor sent: it would run as code. --->
<cfset formula = "(2 + 3) * 4">

<cfoutput>
<p>price1 + price2 + price3 = #total#</p>
<p>#formula# = #Evaluate(formula)#</p>
<p>Last of several: #Evaluate("price1 * 2", "price3 - price2")#</p>
</cfoutput>
