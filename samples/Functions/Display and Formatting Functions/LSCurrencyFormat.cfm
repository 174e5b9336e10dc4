<!--- LSCurrencyFormat shows an amount as money in the style of the current locale. --->
<cfset amount = 1234.56>
<cfset oldLocale = GetLocale()>

<cfoutput>
<table border="1">
  <tr><th>Locale</th><th>local</th><th>international</th><th>none</th></tr>
<cfloop list="English (US),English (UK),French (Standard)" index="loc">
  <cfset SetLocale(loc)>
  <tr>
    <td>#loc#</td>
    <td>#LSCurrencyFormat(amount, "local")#</td>
    <td>#LSCurrencyFormat(amount, "international")#</td>
    <td>#LSCurrencyFormat(amount, "none")#</td>
  </tr>
</cfloop>
</table>
</cfoutput>
<cfset SetLocale(oldLocale)>
