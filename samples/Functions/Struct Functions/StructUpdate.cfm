<!--- StructUpdate changes the value stored under an existing key of a structure. --->
<cfset order = StructNew()>
<cfset order.id = 5012>
<cfset order.status = "received">

<cfoutput>
<p>Order #order.id# is #order.status#.</p>
<cfset StructUpdate(order, "status", "shipped")>
<p>Order #order.id# is now #order.status#.</p>
</cfoutput>
