<!--- cfinclude processes another CFML page at this spot; it shares the variables of this page. --->
<!--- Create header.cfm and footer.cfm beside this page; header.cfm can use the pageTitle variable. --->
<cfset pageTitle = "Our Products">

<cfinclude template="header.cfm">

<cfoutput>
  <h2>#pageTitle#</h2>
  <p>Welcome to the product list.</p>
</cfoutput>

<cfinclude template="footer.cfm">
