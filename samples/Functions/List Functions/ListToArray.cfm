<!--- ListToArray splits a list into a one-dimensional array. --->
<cfset cityList = "Oslo;Lima;Cairo;Perth">
<cfset cities = ListToArray(cityList, ";")>

<cfoutput>
<p>The array has #ArrayLen(cities)# elements:</p>
<ol>
<cfloop index="i" from="1" to="#ArrayLen(cities)#">
  <li>#cities[i]#</li>
</cfloop>
</ol>
</cfoutput>
