<!--- SetVariable assigns a value to a variable whose name is built while the page runs. --->
<!--- Bracket notation does the same without it, and reads more plainly: variables["color" & i] = value. --->
<cfset colors = "red,green,blue">
<cfloop index="i" from="1" to="#ListLen(colors)#">
  <cfset SetVariable("color" & i, UCase(ListGetAt(colors, i)))>
</cfloop>
<cfset returned = SetVariable("lastUpdate", DateFormat(Now(), "yyyy-mm-dd"))>

<cfoutput>
<p>color1 = #color1#, color2 = #color2#, color3 = #color3#</p>
<cfloop index="i" from="1" to="3">
  <p>Read back by name: #variables["color" & i]#</p>
</cfloop>
<p>SetVariable returned #returned#; lastUpdate = #lastUpdate#</p>
</cfoutput>
