<!--- Catching errors with cftry and cfcatch, and writing what went wrong to a log file with cflog. --->
<cfparam name="url.qty" default="0">
<cfset totalPrice = 120>

<cftry>
  <!--- cfthrow raises an error of our own type when the input is not usable. --->
  <cfif NOT IsNumeric(url.qty)>
    <cfthrow type="Order.BadQuantity" message="The quantity must be a number."
        detail="The value received was: #url.qty#">
  </cfif>

  <!--- A quantity of 0 makes ColdFusion itself throw a division-by-zero error here. --->
  <cfset pricePerItem = totalPrice / url.qty>
  <cfoutput><p>Each item costs #DollarFormat(pricePerItem)#.</p></cfoutput>

  <cfcatch type="Order.BadQuantity">
    <cflog file="orders" type="warning" text="Bad quantity: #cfcatch.detail#">
    <cfoutput><p>#cfcatch.message# Please try again.</p></cfoutput>
  </cfcatch>

  <cfcatch type="any">
    <cflog file="orders" type="error"
        text="#cfcatch.type# error on #CGI.SCRIPT_NAME#: #cfcatch.message#">
    <!--- The type and message are for the log only; they can tell an attacker how the page works. --->
    <p>Sorry, the price could not be worked out. The problem has been logged.</p>
  </cfcatch>
</cftry>

<!--- A second block: reading a variable that does not exist gives an expression error. --->
<cftry>
  <cfset greeting = "Hello, " & userName>
  <cfcatch type="expression">
    <cflog file="orders" type="information" text="userName was missing, a default was used.">
    <cfset greeting = "Hello, guest">
  </cfcatch>
</cftry>

<cfoutput><p>#greeting#</p></cfoutput>
