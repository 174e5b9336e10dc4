<!--- StructCount returns the number of top-level keys in a structure. --->
<cfset capitals = StructNew()>
<cfset capitals["France"] = "Paris">
<cfset capitals["Japan"] = "Tokyo">
<cfset capitals["Peru"] = "Lima">

<cfoutput>
<p>The list holds #StructCount(capitals)# capitals.</p>
<cfset capitals["Kenya"] = "Nairobi">
<p>After adding one more: #StructCount(capitals)#</p>
</cfoutput>
