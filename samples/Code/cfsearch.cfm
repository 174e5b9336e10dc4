<!--- cfsearch searches one or more Verity collections and returns the matches as a query. --->
<!--- Set yourCollection to an indexed Verity collection on your server. --->
<cfparam name="url.words" default="library">

<!--- type="simple" reads the visitor's words as plain search words, not as Verity operators; --->
<!--- text Verity still cannot read throws, so the search sits in cftry. --->
<cftry>
  <cfsearch name="results" collection="yourCollection" type="simple" criteria="#url.words#" maxRows="20">

  <cfoutput>
  <p>#results.recordCount# document(s) match "#HTMLEditFormat(url.words)#":</p>
  <ol>
  <cfloop query="results">
    <li>#HTMLEditFormat(results.title)# (key #HTMLEditFormat(results.key)#, score #results.score#)</li>
  </cfloop>
  </ol>
  </cfoutput>

  <cfcatch type="SearchEngine">
    <cflog file="search" type="warning" text="Search for #url.words# failed: #cfcatch.message#">
    <p>Those words could not be searched for. Please try other words.</p>
  </cfcatch>
</cftry>
