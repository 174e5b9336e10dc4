<!--- cferror names a page to display when an error of a given type is not handled by cftry and cfcatch. --->
<!--- Create errorPage.cfm beside this page. Let it log the details, never show them to the visitor: --->
<!---   <cflog file="errors" type="error" text="#error.template#: #error.diagnostics#"> --->
<!---   <p>Sorry, something went wrong. The problem has been logged.</p> --->
<cferror type="exception" exception="any" template="errorPage.cfm">

<cfoutput>
<p>An error page is set up; the next line fails, so errorPage.cfm is shown.</p>
</cfoutput>

<cfset total = undefinedAmount + 1>
