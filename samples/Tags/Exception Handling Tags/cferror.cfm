<!--- cferror names a page to display when an error of a given type is not handled by cftry and cfcatch. --->
<!--- Create errorPage.cfm beside this page; it can show error.message, error.diagnostics and error.dateTime in cfoutput. --->
<cferror type="exception" exception="any" template="errorPage.cfm">

<cfoutput>
<p>An error page is set up; the next line fails, so errorPage.cfm is shown.</p>
</cfoutput>

<cfset total = undefinedAmount + 1>
