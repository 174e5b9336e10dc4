<!--- IsStruct returns true when a value is a structure. --->
<cfset person = StructNew()>
<cfset person.name = "Lee">
<cfset colors = ListToArray("red,green")>
<cfset title = "Hello">

<cfoutput>
<p>person is a structure: #YesNoFormat(IsStruct(person))#</p>
<p>colors is a structure: #YesNoFormat(IsStruct(colors))#</p>
<p>title is a structure: #YesNoFormat(IsStruct(title))#</p>
<p>The URL scope is a structure: #YesNoFormat(IsStruct(URL))#</p>
</cfoutput>
