<!--- StructFind returns the value stored under a key of a structure. --->
<cfset prices = StructNew()>
<cfset prices["coffee"] = 2.50>
<cfset prices["tea"] = 1.75>
<cfset prices["juice"] = 3.00>
<cfset choice = "tea">

<cfoutput>
<cfif StructKeyExists(prices, choice)>
  <p>A cup of #choice# costs #DollarFormat(StructFind(prices, choice))#.</p>
</cfif>
<p>Juice costs #DollarFormat(StructFind(prices, "juice"))#.</p>
</cfoutput>
