<!--- ValueList returns the values of one query column as a delimited list. --->
<cfset team = QueryNew("name,role")>
<cfset QueryAddRow(team, 3)>
<cfset QuerySetCell(team, "name", "Ann", 1)>
<cfset QuerySetCell(team, "role", "Lead", 1)>
<cfset QuerySetCell(team, "name", "Ben", 2)>
<cfset QuerySetCell(team, "role", "Design", 2)>
<cfset QuerySetCell(team, "name", "Carla", 3)>
<cfset QuerySetCell(team, "role", "Testing", 3)>

<cfset nameList = ValueList(team.name)>

<cfoutput>
<p>Team: #nameList# (#ListLen(nameList)# people)</p>
<p>Roles, separated by a pipe: #ValueList(team.role, "|")#</p>
</cfoutput>
