<!--- CreateObject makes an instance of a Java class, component, COM object or web service for use in the page. --->
<cfset sb = CreateObject("java", "java.lang.StringBuffer").init("Cold")>
<cfset sb.append("Fusion")>
<cfset javaSystem = CreateObject("java", "java.lang.System")>

<cfoutput>
<p>Built with a StringBuffer: #sb.toString()# (#sb.length()# characters)</p>
<p>Reversed: #sb.reverse().toString()#</p>
<p>Java version on this server: #javaSystem.getProperty("java.version")#</p>
</cfoutput>
