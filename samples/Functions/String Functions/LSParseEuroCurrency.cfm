<!--- LSParseEuroCurrency reads a euro amount written in the current locale's style and returns a plain number. --->
<!--- It mattered on old Java runtimes; on current ones LSParseCurrency handles euro locales the same way. --->
<!--- SetLocale returns the locale it replaces; the page sets that one again when it is done. --->
<cfset previousLocale = SetLocale("French (Standard)")>
<cfset priceText = LSEuroCurrencyFormat(2499.90, "local")>
<cfset price = LSParseEuroCurrency(priceText)>
<cfset SetLocale(previousLocale)>

<cfoutput>
<p>Price as shown to a French customer: #priceText#</p>
<p>Price as a plain number: #price#</p>
<p>Price with 19.6% VAT: #DecimalFormat(price * 1.196)#</p>
</cfoutput>
