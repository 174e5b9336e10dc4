<!--- cfobjectcache action="clear" empties the server's cache of queries saved with cachedWithin or cachedAfter. --->
<cfset clearedAt = Now()>
<cfobjectcache action="clear">

<cfoutput>
  <p>The query cache was cleared at #TimeFormat(clearedAt, "HH:mm:ss")#.</p>
  <p>The next cached query on any page will read fresh data from its database.</p>
</cfoutput>
