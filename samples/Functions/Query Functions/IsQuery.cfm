<!--- IsQuery returns true if a value is a query object. --->
<cfset staff = QueryNew("name,dept")>
<cfset names = "Ann,Ben">
<cfset things = ArrayNew(1)>

<cfoutput>
<p>Is staff a query? #YesNoFormat(IsQuery(staff))#</p>
<p>Is names a query? #YesNoFormat(IsQuery(names))#</p>
<p>Is things a query? #YesNoFormat(IsQuery(things))#</p>
</cfoutput>
