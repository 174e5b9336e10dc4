<!--- URLSessionFormat adds the session identifiers to a URL when the browser does not accept cookies. --->
<!--- Demo only: leave this line out in your application, whose Application.cfm or Application.cfc names it. --->
<cfapplication name="sessionLinkDemo" sessionmanagement="yes">
<cfparam name="session.cartCount" default="2">

<cfoutput>
<p>You have #session.cartCount# items in your cart.</p>
<p><a href="#URLSessionFormat('checkout.cfm')#">Go to checkout</a></p>
<p>Link with a query string: #URLSessionFormat('checkout.cfm?step=1')#</p>
</cfoutput>
