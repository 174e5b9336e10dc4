<!--- cfindex adds documents to a Verity collection, or updates, removes or purges them. --->
<!--- Set yourCollection to a Verity collection created with cfcollection or in the Administrator. --->
<cfset articles = QueryNew("articleID,headline,story")>
<cfset QueryAddRow(articles, 2)>
<cfset QuerySetCell(articles, "articleID", 1, 1)>
<cfset QuerySetCell(articles, "headline", "New library opens", 1)>
<cfset QuerySetCell(articles, "story", "The town library opened its doors on Monday.", 1)>
<cfset QuerySetCell(articles, "articleID", 2, 2)>
<cfset QuerySetCell(articles, "headline", "Market moves indoors", 2)>
<cfset QuerySetCell(articles, "story", "The weekly market will be held in the hall this winter.", 2)>

<cfindex collection="yourCollection" action="update" type="custom"
  query="articles" key="articleID" title="headline" body="story">

<cfoutput>
<p>#articles.recordCount# articles were indexed in the collection.</p>
</cfoutput>
