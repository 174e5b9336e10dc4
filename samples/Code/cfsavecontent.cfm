<!--- cfsavecontent captures the output generated in its body into a variable instead of sending it to the browser. --->
<cfsavecontent variable="fruitList">
<ul>
<cfloop list="Apple,Banana,Cherry" index="fruit">
  <cfoutput><li>#fruit#</li></cfoutput>
</cfloop>
</ul>
</cfsavecontent>

<cfoutput>
<p>The captured list is #Len(Trim(fruitList))# characters long. Here it is twice:</p>
#fruitList#
#fruitList#
</cfoutput>
