<!--- cfqueryparam binds a typed value into a cfquery's SQL, which also guards against SQL injection. --->
<!--- Set dataSource to a data source with a Products table (ProductID, ProductName, Price). --->
<!--- type="numeric" stops a value such as ?maxPrice=abc here, before it reaches the query. --->
<cfparam name="url.maxPrice" default="20" type="numeric">

<cfquery name="cheapProducts" dataSource="yourDSN">
  SELECT ProductName, Price
  FROM Products
  WHERE Price <= <cfqueryparam value="#url.maxPrice#" cfsqltype="cf_sql_decimal" scale="2">
  ORDER BY Price
</cfquery>

<cfoutput>
  <p>Products up to #DollarFormat(url.maxPrice)#:</p>
  <ul>
  <cfloop query="cheapProducts">
    <li>#cheapProducts.ProductName# (#DollarFormat(cheapProducts.Price)#)</li>
  </cfloop>
  </ul>
</cfoutput>
