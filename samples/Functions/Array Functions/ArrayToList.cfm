<!--- ArrayToList joins the elements of a one-dimensional array into a list, with a comma or another delimiter. --->
<cfset tags = ArrayNew(1)>
<cfset ArrayAppend(tags, "cfml")>
<cfset ArrayAppend(tags, "arrays")>
<cfset ArrayAppend(tags, "lists")>

<cfoutput>
<p>Comma-separated: #ArrayToList(tags)#</p>
<p>Separated by semicolons: #ArrayToList(tags, ";")#</p>
</cfoutput>
