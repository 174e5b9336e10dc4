<!--- LSParseCurrency reads a currency amount written in the current locale's style and returns a plain number. --->
<!--- SetLocale returns the locale it replaces; the page sets that one again when it is done. --->
<cfset previousLocale = SetLocale("English (US)")>
<cfset usAmount = LSParseCurrency("$1,234.56")>

<cfset SetLocale("German (Standard)")>
<cfset germanText = LSCurrencyFormat(1234.56, "local")>
<cfset germanAmount = LSParseCurrency(germanText)>
<cfset SetLocale(previousLocale)>

<cfoutput>
<p>"$1,234.56" in English (US) is the number #usAmount#.</p>
<p>"#germanText#" in German (Standard) is the number #germanAmount#.</p>
<p>Sum: #usAmount + germanAmount#</p>
</cfoutput>
