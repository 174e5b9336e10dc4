<!--- GetFunctionList returns a structure whose keys name every built-in CFML function on the server. --->
<cfset functions = GetFunctionList()>
<cfset names = ListSort(StructKeyList(functions), "textnocase")>

<cfoutput>
<p>This server knows #StructCount(functions)# built-in functions.</p>
<p>Functions whose names start with "Xml":</p>
<ul>
<cfloop list="#names#" index="functionName">
  <cfif Left(functionName, 3) EQ "Xml">
    <li>#functionName#</li>
  </cfif>
</cfloop>
</ul>
</cfoutput>
