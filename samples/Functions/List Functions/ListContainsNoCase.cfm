<!--- ListContainsNoCase returns the position of the first element that contains a substring, ignoring case (0 if none). --->
<cfset files = "report.doc,Summary.PDF,budget.xls,notes.pdf">
<cfset pos = ListContainsNoCase(files, "pdf")>

<cfoutput>
<p>Files: #files#</p>
<cfif pos GT 0>
  <p>The first element containing "pdf" in any case is number #pos#: #ListGetAt(files, pos)#</p>
<cfelse>
  <p>No element contains "pdf".</p>
</cfif>
<p>Searching for "BUDGET" gives position #ListContainsNoCase(files, "BUDGET")#.</p>
</cfoutput>
