<!--- IsSimpleValue returns true for strings, numbers, Booleans and dates, and false for arrays, structures and other complex data. --->
<cfset name = "Lee">
<cfset age = 31>
<cfset joined = CreateDate(2004, 6, 1)>
<cfset tags = ArrayNew(1)>
<cfset profile = StructNew()>

<cfoutput>
<p>name: #YesNoFormat(IsSimpleValue(name))#</p>
<p>age: #YesNoFormat(IsSimpleValue(age))#</p>
<p>joined: #YesNoFormat(IsSimpleValue(joined))#</p>
<p>tags (array): #YesNoFormat(IsSimpleValue(tags))#</p>
<p>profile (structure): #YesNoFormat(IsSimpleValue(profile))#</p>
</cfoutput>
