<!--- XmlSearch runs an XPath expression against an XML document and returns the matching nodes as an array. --->
<cfxml variable="catalog">
<catalog>
  <product sku="A1" price="4.50">Pencil case</product>
  <product sku="B2" price="12.00">Notebook</product>
  <product sku="C3" price="25.00">Stapler</product>
</catalog>
</cfxml>

<cfset pricey = XmlSearch(catalog, "/catalog/product[@price > 10]")>

<cfoutput>
<p>#ArrayLen(pricey)# products cost more than 10:</p>
<ul>
<cfloop index="i" from="1" to="#ArrayLen(pricey)#">
  <li>#pricey[i].XmlText# (#pricey[i].XmlAttributes.sku#): #pricey[i].XmlAttributes.price#</li>
</cfloop>
</ul>
</cfoutput>
