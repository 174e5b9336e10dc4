<!--- StructKeyArray returns the top-level key names of a structure as an array. --->
<cfset stock = StructNew()>
<cfset stock["pears"] = 40>
<cfset stock["apples"] = 25>
<cfset stock["melons"] = 6>

<!--- Key order is not guaranteed, so sort the array before showing it. --->
<cfset fruitNames = StructKeyArray(stock)>
<cfset ArraySort(fruitNames, "textnocase")>

<cfoutput>
<ul>
<cfloop index="i" from="1" to="#ArrayLen(fruitNames)#">
  <li>#fruitNames[i]#: #stock[fruitNames[i]]#</li>
</cfloop>
</ul>
</cfoutput>
