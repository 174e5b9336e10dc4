<!--- IsObject returns true when a value is an object such as a component instance, Java object or COM object. --->
<cfset buffer = CreateObject("java", "java.lang.StringBuffer")>
<cfset title = "Monthly report">
<cfset pageCount = 12>

<cfoutput>
<p>buffer is an object: #YesNoFormat(IsObject(buffer))#</p>
<p>title is an object: #YesNoFormat(IsObject(title))#</p>
<p>pageCount is an object: #YesNoFormat(IsObject(pageCount))#</p>
</cfoutput>
