<!--- IsNumeric tells whether a string can be read as a number. --->
<cfset inputs = ArrayNew(1)>
<cfset inputs[1] = "42">
<cfset inputs[2] = "-3.75">
<cfset inputs[3] = "0.5">
<cfset inputs[4] = "12abc">
<cfset inputs[5] = "$5">
<cfset inputs[6] = "three">

<cfoutput>
<ul>
<cfloop index="i" from="1" to="#ArrayLen(inputs)#">
  <cfif IsNumeric(inputs[i])>
    <li>#inputs[i]# is a number; doubled it is #inputs[i] * 2#</li>
  <cfelse>
    <li>#inputs[i]# is not a number</li>
  </cfif>
</cfloop>
</ul>
</cfoutput>
