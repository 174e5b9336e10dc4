<!--- ArraySort sorts an array in place as numbers, text or case-insensitive text, ascending or descending. --->
<cfset fruit = ListToArray("pear,Apple,banana,Cherry")>
<cfset amounts = ListToArray("42,7,19,100,3")>

<cfoutput>
<p>Fruit before sorting: #ArrayToList(fruit)#</p>
<cfset ArraySort(fruit, "textnocase")>
<p>Fruit sorted A to Z, ignoring case: #ArrayToList(fruit)#</p>

<p>Amounts before sorting: #ArrayToList(amounts)#</p>
<cfset ArraySort(amounts, "numeric", "desc")>
<p>Amounts sorted from largest: #ArrayToList(amounts)#</p>
</cfoutput>
