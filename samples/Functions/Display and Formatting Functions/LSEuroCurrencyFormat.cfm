<!--- LSEuroCurrencyFormat shows an amount in euros in the current locale's style; on newer JVMs LSCurrencyFormat gives the same for euro-zone locales. --->
<cfset price = 1499.9>
<cfset oldLocale = SetLocale("German (Standard)")>

<cfoutput>
<p>Locale: #GetLocale()#</p>
<p>local: #LSEuroCurrencyFormat(price, "local")#</p>
<p>international: #LSEuroCurrencyFormat(price, "international")#</p>
<p>none: #LSEuroCurrencyFormat(price, "none")#</p>
</cfoutput>
<cfset SetLocale(oldLocale)>
