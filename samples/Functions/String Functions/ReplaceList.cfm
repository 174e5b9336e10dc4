<!--- ReplaceList replaces each item of one list with the item at the same position in a second list. --->
<cfset message = "Hello {first} {last}, welcome to {city}.">
<cfset placeholders = "{first},{last},{city}">
<cfset values = "Maria,Garcia,Madrid">

<cfset abbreviations = "St.,Ave.,Rd.">
<cfset fullWords = "Street,Avenue,Road">

<cfoutput>
<p>#ReplaceList(message, placeholders, values)#</p>
<p>#ReplaceList("12 Oak St. near Pine Ave.", abbreviations, fullWords)#</p>
</cfoutput>
