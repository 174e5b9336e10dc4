<!--- LSIsCurrency tells whether a string is a currency amount in the current locale's format. --->
<cfset oldLocale = SetLocale("English (US)")>
<cfset amounts = ArrayNew(1)>
<cfset amounts[1] = "$1,234.56">
<cfset amounts[2] = "1,234.56">
<cfset amounts[3] = "twelve dollars">

<cfoutput>
<p>Locale: #GetLocale()#</p>
<ul>
<cfloop index="i" from="1" to="#ArrayLen(amounts)#">
  <li>#amounts[i]#: #YesNoFormat(LSIsCurrency(amounts[i]))#</li>
</cfloop>
</ul>
</cfoutput>
<cfset SetLocale(oldLocale)>
