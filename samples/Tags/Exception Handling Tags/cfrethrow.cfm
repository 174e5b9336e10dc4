<!--- cfrethrow raises again the error that the enclosing cfcatch is handling, so an outer handler can deal with it. --->
<cftry>
  <cftry>
    <cfthrow type="Inventory.OutOfStock" message="Item 1042 is out of stock.">
    <cfcatch type="Any">
      <!--- This handler catches any type, so it may hold ColdFusion's own errors: it shows no details. --->
      <p>The inner handler looks at the error first.</p>
      <cfif cfcatch.type EQ "Inventory.PriceMissing">
        <cfoutput><p>Using the default price.</p></cfoutput>
      <cfelse>
        <cfrethrow>
      </cfif>
    </cfcatch>
  </cftry>
  <cfcatch type="Inventory.OutOfStock">
    <cfoutput><p>Outer handler received it again: #cfcatch.message# (#cfcatch.type#)</p></cfoutput>
  </cfcatch>
</cftry>
