<!--- Sqr returns the square root of a number that is zero or more. --->
<cfset a = 3>
<cfset b = 4>
<cfset c = Sqr(a ^ 2 + b ^ 2)>

<cfoutput>
<p>Sqr(16) is #Sqr(16)#.</p>
<p>Sqr(2) is #NumberFormat(Sqr(2), "0.0000")#.</p>
<p>A right triangle with sides #a# and #b# has a hypotenuse of #c#.</p>
</cfoutput>
