<!--- DateAdd moves a date forward (or back, with a negative number) by a number of days, weeks, months, hours and so on. --->
<cfset invoiceDate = CreateDate(2005, 1, 31)>

<cfoutput>
<p>Invoice date: #DateFormat(invoiceDate, "mmm d, yyyy")#</p>
<p>Due in 30 days: #DateFormat(DateAdd("d", 30, invoiceDate), "mmm d, yyyy")#</p>
<p>Reminder two weeks later: #DateFormat(DateAdd("ww", 2, invoiceDate), "mmm d, yyyy")#</p>
<p>One month later: #DateFormat(DateAdd("m", 1, invoiceDate), "mmm d, yyyy")#</p>
<p>One year earlier: #DateFormat(DateAdd("yyyy", -1, invoiceDate), "mmm d, yyyy")#</p>
</cfoutput>
