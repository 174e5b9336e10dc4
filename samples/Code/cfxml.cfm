<!--- cfxml builds an XML document object from the XML markup in its body. --->
<cfset shopName = "Corner Books">
<cfxml variable="catalog">
<catalog>
  <cfoutput><shop>#XmlFormat(shopName)#</shop></cfoutput>
  <book id="1"><title>Learning CFML</title><price>29.95</price></book>
  <book id="2"><title>Tags in Practice</title><price>34.50</price></book>
</catalog>
</cfxml>

<cfset books = XmlSearch(catalog, "/catalog/book")>

<cfoutput>
<p>#catalog.catalog.shop.XmlText# has #ArrayLen(books)# books:</p>
<ul>
<cfloop index="i" from="1" to="#ArrayLen(books)#">
  <li>#books[i].XmlAttributes.id#: #books[i].title.XmlText# (#books[i].price.XmlText#)</li>
</cfloop>
</ul>
</cfoutput>
