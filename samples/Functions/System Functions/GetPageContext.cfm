<!--- GetPageContext returns the Java PageContext of the page, giving access to the servlet request, include and forward. --->
<cfset context = GetPageContext()>
<cfset servletRequest = context.getRequest()>

<cfoutput>
<p>Request URI: #HTMLEditFormat(servletRequest.getRequestURI())#</p>
<p>Server: #HTMLEditFormat(servletRequest.getServerName())#:#servletRequest.getServerPort()#</p>
<p>Scheme: #servletRequest.getScheme()#</p>
<p>Client address: #servletRequest.getRemoteAddr()#</p>
</cfoutput>
