<!--- ArrayClear removes every element from an array, leaving it empty. --->
<cfset queue = ArrayNew(1)>
<cfset ArrayAppend(queue, "Job A")>
<cfset ArrayAppend(queue, "Job B")>
<cfset ArrayAppend(queue, "Job C")>

<cfoutput>
<p>Before clearing: #ArrayLen(queue)# jobs waiting.</p>
<cfset ArrayClear(queue)>
<p>After clearing: #ArrayLen(queue)# jobs waiting.</p>
<p>Is the queue empty? #YesNoFormat(ArrayIsEmpty(queue))#</p>
</cfoutput>
