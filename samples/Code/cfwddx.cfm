<!--- cfwddx turns CFML data into a WDDX packet (XML) and back, or into JavaScript. --->
<!--- Bracket notation keeps the case of the keys in the packet; person.name would be written as NAME. --->
<cfset person = StructNew()>
<cfset person["name"] = "Ada">
<cfset person["languages"] = "CFML,SQL">
<cfset person["joined"] = CreateDate(2005, 3, 14)>

<cfwddx action="cfml2wddx" input="#person#" output="packet">
<cfwddx action="wddx2cfml" input="#packet#" output="copy">

<cfoutput>
<p>WDDX packet:</p>
<pre>#HTMLEditFormat(packet)#</pre>
<p>Read back: #copy.name# knows #copy.languages#, joined #DateFormat(copy.joined, "mmmm d, yyyy")#.</p>
</cfoutput>
