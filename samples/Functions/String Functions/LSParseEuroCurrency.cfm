<!--- LSParseEuroCurrency reads a euro amount written in the current locale's style and returns a plain number. --->
<!--- It mattered on old Java runtimes; on current ones LSParseCurrency handles euro locales the same way. --->
<cfset SetLocale("French (Standard)")>
<cfset priceText = LSEuroCurrencyFormat(2499.90, "local")>
<cfset price = LSParseEuroCurrency(priceText)>

<cfoutput>
<p>Price as shown to a French customer: #priceText#</p>
<p>Price as a plain number: #price#</p>
<p>Price with 19.6% VAT: #DecimalFormat(price * 1.196)#</p>
</cfoutput>
