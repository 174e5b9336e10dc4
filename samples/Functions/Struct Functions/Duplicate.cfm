<!--- Duplicate makes a complete, independent copy of a structure, array or query, including everything nested in it. --->
<cfset original = StructNew()>
<cfset original.name = "Main office">
<cfset original.address = StructNew()>
<cfset original.address.city = "Boston">

<cfset reference = original>
<cfset deepCopy = Duplicate(original)>

<!--- Change the nested value through the plain reference. --->
<cfset reference.address.city = "Chicago">

<cfoutput>
<p>Original city: #original.address.city#</p>
<p>City in the Duplicate copy: #deepCopy.address.city#</p>
</cfoutput>
