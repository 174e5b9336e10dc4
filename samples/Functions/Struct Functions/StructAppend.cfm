<!--- StructAppend copies the keys of a second structure into the first, optionally keeping existing values. --->
<cfset defaults = StructNew()>
<cfset defaults.color = "blue">
<cfset defaults.size = "medium">
<cfset defaults.gift = "no">

<cfset choices = StructNew()>
<cfset choices.color = "red">

<!--- Fill in only the settings the user did not choose. --->
<cfset StructAppend(choices, defaults, false)>

<cfoutput>
<p>Color: #choices.color#</p>
<p>Size: #choices.size#</p>
<p>Gift wrap: #choices.gift#</p>
</cfoutput>
