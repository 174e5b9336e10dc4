<!--- cfservlet runs a Java servlet and shows its output; it is deprecated since ColdFusion MX, use GetPageContext().include() instead. --->
<!--- Set code to the class name of a servlet deployed on your J2EE server. --->
<cfoutput><p>Output of the servlet:</p></cfoutput>

<cfservlet code="HelloServlet" timeout="30">
  <cfservletparam name="visitor" value="Ada">
</cfservlet>
