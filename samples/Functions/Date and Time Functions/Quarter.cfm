<!--- Quarter returns which quarter of the year a date falls in, from 1 to 4. --->
<cfset sales = CreateDate(2005, 8, 12)>

<cfoutput>
<p>The sale on #DateFormat(sales, "mmmm d, yyyy")# belongs to Q#Quarter(sales)#.</p>
<p>We are now in quarter #Quarter(Now())# of #Year(Now())#.</p>
</cfoutput>
