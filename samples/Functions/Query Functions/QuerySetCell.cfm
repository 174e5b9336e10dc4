<!--- QuerySetCell sets the value of one cell of a query, in a given row or in the last row. --->
<cfset tasks = QueryNew("task,done")>
<cfset QueryAddRow(tasks, 2)>
<cfset QuerySetCell(tasks, "task", "Write report", 1)>
<cfset QuerySetCell(tasks, "done", "No", 1)>
<cfset QuerySetCell(tasks, "task", "Send invoice", 2)>
<cfset QuerySetCell(tasks, "done", "No", 2)>

<cfset QuerySetCell(tasks, "done", "Yes", 1)>

<cfoutput query="tasks">
  #task# - done: #done#<br>
</cfoutput>
