<!--- Right returns the given number of characters from the end of a string. --->
<cfset accountNumber = "0012345678901">
<cfset fileName = "quarterly_report.pdf">

<cfoutput>
<p>Account ending in ...#Right(accountNumber, 4)#</p>
<p>Last three characters of #fileName#: #Right(fileName, 3)#</p>
<p>Invoice number padded to six digits: #Right("000000" & 42, 6)#</p>
</cfoutput>
