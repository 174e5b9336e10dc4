<!--- Looping over a structure with cfloop collection, unsorted, sorted by key and sorted by value. --->
<!--- Bracket notation keeps the case of the keys; dot notation would store them in upper case. --->
<cfset prices = StructNew()>
<cfset prices["Coffee"] = 2.80>
<cfset prices["Tea"] = 2.10>
<cfset prices["Juice"] = 3.40>
<cfset prices["Water"] = 1.20>

<cfoutput>
  <h3>In no particular order (a structure keeps no order)</h3>
  <ul>
  <cfloop collection="#prices#" item="drink">
    <li>#drink#: #DollarFormat(prices[drink])#</li>
  </cfloop>
  </ul>

  <h3>Sorted by name</h3>
  <ul>
  <cfloop list="#ListSort(StructKeyList(prices), 'textnocase')#" index="drink">
    <li>#drink#: #DollarFormat(prices[drink])#</li>
  </cfloop>
  </ul>

  <h3>Cheapest first</h3>
  <!--- StructSort returns an array of the keys, ordered by their values. --->
  <cfset byPrice = StructSort(prices, "numeric", "asc")>
  <ol>
  <cfloop index="i" from="1" to="#ArrayLen(byPrice)#">
    <li>#byPrice[i]#: #DollarFormat(prices[byPrice[i]])#</li>
  </cfloop>
  </ol>
</cfoutput>

<!--- A structure of structures: the outer loop gives each key, the inner one its fields. --->
<cfset people = StructNew()>
<cfset people["Ann"] = StructNew()>
<cfset people["Ann"]["city"] = "Leeds">
<cfset people["Ann"]["age"] = 31>
<cfset people["Raj"] = StructNew()>
<cfset people["Raj"]["city"] = "Pune">
<cfset people["Raj"]["age"] = 27>

<cfoutput>
  <h3>People</h3>
  <cfloop collection="#people#" item="person">
    <p><strong>#person#</strong>:
    <cfloop collection="#people[person]#" item="field">
      #field# = #people[person][field]#;
    </cfloop>
    </p>
  </cfloop>
</cfoutput>
