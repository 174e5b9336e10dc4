<!--- XmlTransform applies an XSLT stylesheet to XML, optionally with parameters, and returns the resulting text. --->
<cfxml variable="books">
<books>
  <book>Moby Dick</book>
  <book>Emma</book>
</books>
</cfxml>

<cfsavecontent variable="style"><xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html"/>
  <xsl:param name="heading" select="'Books'"/>
  <xsl:template match="/">
    <h3><xsl:value-of select="$heading"/></h3>
    <ul>
      <xsl:for-each select="books/book">
        <li><xsl:value-of select="."/></li>
      </xsl:for-each>
    </ul>
  </xsl:template>
</xsl:stylesheet></cfsavecontent>

<cfset params = StructNew()>
<cfset params["heading"] = "Reading list">

<cfoutput>#XmlTransform(books, style, params)#</cfoutput>
