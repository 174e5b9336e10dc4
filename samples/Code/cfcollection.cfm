<!--- cfcollection creates, lists, optimizes or deletes Verity search collections. --->
<!--- Needs the Verity search service that ships with ColdFusion to be running. --->
<cfcollection action="list" name="allCollections">

<cfoutput>
<p>This server has #allCollections.recordCount# Verity collection(s):</p>
<ul>
<cfloop query="allCollections">
  <li>#allCollections.name# (stored in #allCollections.path#)</li>
</cfloop>
</ul>
</cfoutput>
