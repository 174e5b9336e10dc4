<!--- ListInsertAt inserts a new element before the given position of a list. --->
<cfset days = "Mon,Wed,Thu">

<cfoutput>
<p>Before: #days#</p>
<cfset days = ListInsertAt(days, 2, "Tue")>
<p>After inserting Tue at position 2: #days#</p>
<cfset days = ListInsertAt(days, 1, "Sun")>
<p>After inserting Sun at position 1: #days#</p>
</cfoutput>
