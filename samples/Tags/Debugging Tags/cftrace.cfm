<!--- cftrace records a trace point, with text and an optional variable, in the debug output and the trace log. --->
<!--- Enable debugging and Tracing Information in the ColdFusion Administrator to see the trace entries. --->
<cfset cartItems = 3>
<cfset cartTotal = 59.85>

<cftrace category="Checkout" type="Information" text="Cart loaded with #cartItems# items" var="cartTotal" inline="yes">

<cfif cartTotal GT 50>
  <cftrace category="Checkout" type="Warning" text="Free shipping applied" inline="yes">
</cfif>

<cfoutput>
<p>Your cart holds #cartItems# items for #DollarFormat(cartTotal)#.</p>
</cfoutput>
