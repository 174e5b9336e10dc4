<!--- cfprocresult gives a name to a result set returned by the stored procedure of a cfstoredproc. --->
<!--- Set dataSource, and procedure to a procedure that returns rows with ProductName and Price. --->
<cfstoredproc procedure="ListProducts" dataSource="yourDSN">
  <cfprocresult name="products" resultSet="1">
</cfstoredproc>

<cfoutput>
  <p>The procedure returned #products.RecordCount# products.</p>
  <ul>
  <cfloop query="products">
    <li>#products.ProductName#: #DollarFormat(products.Price)#</li>
  </cfloop>
  </ul>
</cfoutput>
