<!--- cfsearch searches one or more Verity collections and returns the matches as a query. --->
<!--- Set yourCollection to an indexed Verity collection on your server. --->
<cfparam name="url.words" default="library">

<cfsearch name="results" collection="yourCollection" criteria="#url.words#" maxRows="20">

<cfoutput>
<p>#results.recordCount# document(s) match "#HTMLEditFormat(url.words)#":</p>
<ol>
<cfloop query="results">
  <li>#HTMLEditFormat(results.title)# (key #results.key#, score #results.score#)</li>
</cfloop>
</ol>
</cfoutput>
