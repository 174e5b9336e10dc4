<!--- Round rounds a number to the nearest integer. --->
<cfset price = 12.3456>

<cfoutput>
<p>Round(2.4) is #Round(2.4)#.</p>
<p>Round(2.5) is #Round(2.5)#.</p>
<p>Round(7.8) is #Round(7.8)#.</p>
<p>#price# rounded to two decimal places: #Round(price * 100) / 100#</p>
</cfoutput>
