<!--- Exp returns the constant e raised to the given power. --->
<cfset principal = 1000>
<cfset rate = 0.05>
<cfset years = 10>
<cfset balance = principal * Exp(rate * years)>

<cfoutput>
<p>Exp(0) is #Exp(0)#.</p>
<p>Exp(1), the number e, is #NumberFormat(Exp(1), "0.000000")#.</p>
<p>#DollarFormat(principal)# growing continuously at 5% for #years# years
  becomes #DollarFormat(balance)#.</p>
</cfoutput>
