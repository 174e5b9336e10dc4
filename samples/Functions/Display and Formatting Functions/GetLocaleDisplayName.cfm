<!--- GetLocaleDisplayName returns a readable name for a locale, optionally written in another locale's language. --->
<cfset locales = "English (US),French (Standard),German (Standard),Italian (Standard)">

<cfoutput>
<p>Current locale: #GetLocaleDisplayName()#</p>
<table border="1">
  <tr><th>Locale</th><th>Display name</th><th>Named in German</th></tr>
<cfloop list="#locales#" index="loc">
  <tr>
    <td>#loc#</td>
    <td>#GetLocaleDisplayName(loc)#</td>
    <td>#GetLocaleDisplayName(loc, "German (Standard)")#</td>
  </tr>
</cfloop>
</table>
</cfoutput>
