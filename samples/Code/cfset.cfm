<!--- cfset assigns a value to a variable, or simply runs an expression such as a function call. --->
<cfset firstName = "Ada">
<cfset birthYear = 1815>
<cfset age = Year(Now()) - birthYear>
<cfset languages = ArrayNew(1)>
<cfset ArrayAppend(languages, "CFML")>
<cfset ArrayAppend(languages, "SQL")>
<cfset person = StructNew()>
<cfset person.name = firstName>
<cfset person["favorite color"] = "green">

<cfoutput>
<p>#person.name# would be #age# years old.</p>
<p>She knows #ArrayLen(languages)# languages: #ArrayToList(languages, ", ")#.</p>
<p>Her favorite color is #person["favorite color"]#.</p>
</cfoutput>
