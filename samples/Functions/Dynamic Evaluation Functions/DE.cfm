<!--- DE puts a string in double quotes so that Evaluate or IIf return it as text instead of running it. --->
<cfset stock = 3>

<cfoutput>
<p>Availability: #IIf(stock GT 0, DE("In stock"), DE("Sold out"))#</p>
<p>Without DE the text is run: Evaluate("stock * 2") gives #Evaluate("stock * 2")#</p>
<p>With DE it stays text: Evaluate(DE("stock * 2")) gives #Evaluate(DE("stock * 2"))#</p>
<p>DE('Say "hi"') returns #HTMLEditFormat(DE('Say "hi"'))#</p>
</cfoutput>
