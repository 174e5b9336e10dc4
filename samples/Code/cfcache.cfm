<!--- cfcache keeps the generated output of a page so that later requests are served from the cache. --->
<!--- The whole page is cached once per URL (query string included) and served to every visitor, --->
<!--- so cache only pages that look the same for everyone: never one that shows a login, a cart or other personal data. --->
<!--- Keep the output of this page for ten minutes. --->
<cfcache action="cache" timespan="#CreateTimeSpan(0, 0, 10, 0)#">

<cfoutput>
<p>This page was generated at #TimeFormat(Now(), "HH:mm:ss")#.</p>
<p>Reload it: the time stays the same until the cached copy expires.</p>
</cfoutput>
