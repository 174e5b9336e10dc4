<!--- cfloop repeats its body over a range of numbers, a list, a query, a condition or a structure. --->
<cfoutput>
  <p>Counting by twos:
  <cfloop index="i" from="2" to="10" step="2">#i# </cfloop></p>

  <p>Days:
  <cfloop list="Mon,Tue,Wed" index="day">#day# </cfloop></p>

  <cfset n = 1>
  <p>Powers of two below 100:
  <cfloop condition="n LT 100">#n# <cfset n = n * 2></cfloop></p>

  <cfset capitals = StructNew()>
  <!--- Bracket notation keeps the key's case; capitals.France would print as FRANCE. --->
  <cfset capitals["France"] = "Paris">
  <cfset capitals["Japan"] = "Tokyo">
  <p>Capitals:
  <cfloop collection="#capitals#" item="country">#country# - #capitals[country]#; </cfloop></p>
</cfoutput>
