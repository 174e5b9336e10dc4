<!--- cfservletparam passes a parameter to the enclosing cfservlet; it is deprecated since ColdFusion MX, use GetPageContext().include() with request variables instead. --->
<!--- Set code to the class name of a servlet deployed on your J2EE server. --->
<cfoutput><p>Output of the search servlet:</p></cfoutput>

<cfservlet code="SearchServlet" timeout="30">
  <cfservletparam name="keyword" value="ColdFusion">
  <cfservletparam name="maxResults" value="10">
</cfservlet>
