<!--- IsWDDX returns true when a string is a well-formed WDDX packet. --->
<cfset order = StructNew()>
<!--- Bracket notation keeps the key names' case in the packet; order.id would be written as ID. --->
<cfset order["id"] = 1001>
<cfset order["item"] = "Desk lamp">
<cfwddx action="cfml2wddx" input="#order#" output="packet">

<cfoutput>
<p>The serialized order is WDDX: #YesNoFormat(IsWDDX(packet))#</p>
<p>Plain text is WDDX: #YesNoFormat(IsWDDX("just some text"))#</p>
<p>Packet: #HTMLEditFormat(packet)#</p>
</cfoutput>
