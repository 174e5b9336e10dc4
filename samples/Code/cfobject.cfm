<!--- cfobject creates an object from a component, a Java class, COM, CORBA or a web service; the tag form of CreateObject. --->
<cfobject type="java" action="create" class="java.lang.StringBuffer" name="buffer">

<!--- init() calls the Java constructor. --->
<cfset buffer = buffer.init("Tagquill")>

<cfoutput>
<p>Text: #buffer.toString()#</p>
<p>Length: #buffer.length()#</p>
<p>Reversed: #buffer.reverse().toString()#</p>
</cfoutput>
