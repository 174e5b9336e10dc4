<!--- A database query made safe with cfqueryparam, shown in groups with a nested cfoutput. --->
<!--- Set dataSource to a data source with Products (ProductName, Price, CategoryID) and Categories. --->
<cfparam name="url.maxPrice" default="50">
<cfparam name="url.categories" default="1,2,3">

<!--- Never trust values from the address bar: fall back to safe values. --->
<cfif NOT IsNumeric(url.maxPrice)>
  <cfset url.maxPrice = 50>
</cfif>
<cfif NOT REFind("^[0-9]+(,[0-9]+)*$", url.categories)>
  <cfset url.categories = "1">
</cfif>

<cfquery name="products" dataSource="yourDSN">
  SELECT c.CategoryName, p.ProductName, p.Price
  FROM Products p
    INNER JOIN Categories c ON p.CategoryID = c.CategoryID
  WHERE p.Price <= <cfqueryparam value="#url.maxPrice#" cfsqltype="cf_sql_decimal" scale="2">
    AND p.CategoryID IN (<cfqueryparam value="#url.categories#" cfsqltype="cf_sql_integer" list="yes">)
  ORDER BY c.CategoryName, p.ProductName
</cfquery>

<cfif products.RecordCount EQ 0>
  <p>No products match your choice.</p>
<cfelse>
  <cfoutput>
    <p>#products.RecordCount# products cost #DollarFormat(url.maxPrice)# or less.</p>
  </cfoutput>

  <!--- The query is sorted by category, so group="CategoryName" starts a new block for each one. --->
  <cfoutput query="products" group="CategoryName">
    <h3>#products.CategoryName#</h3>
    <cfset groupTotal = 0>
    <table border="1" cellpadding="4">
      <tr><th>Product</th><th>Price</th></tr>
      <cfoutput>
        <tr>
          <td>#products.ProductName#</td>
          <td align="right">#DollarFormat(products.Price)#</td>
        </tr>
        <cfset groupTotal = groupTotal + products.Price>
      </cfoutput>
      <tr><th>Total</th><th align="right">#DollarFormat(groupTotal)#</th></tr>
    </table>
  </cfoutput>
</cfif>
