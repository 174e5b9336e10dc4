<!--- ListRest returns a list without its first element. --->
<cfset lines = "Name,Ann,Ben,Carla">

<cfoutput>
<p>Header: #ListFirst(lines)#</p>
<p>Data: #ListRest(lines)#</p>

<cfset queue = "wash,dry,fold">
<cfloop condition="ListLen(queue) GT 0">
  <p>Now doing: #ListFirst(queue)#</p>
  <cfset queue = ListRest(queue)>
</cfloop>
</cfoutput>
