<!--- ListContains returns the position of the first element that contains a substring, matching case (0 if none). --->
<cfset files = "report.doc,Summary.PDF,budget.xls,notes.pdf">
<cfset pos = ListContains(files, "pdf")>

<cfoutput>
<p>Files: #files#</p>
<cfif pos GT 0>
  <p>The first element containing "pdf" is number #pos#: #ListGetAt(files, pos)#</p>
<cfelse>
  <p>No element contains "pdf".</p>
</cfif>
<p>Searching for "PDF" instead gives position #ListContains(files, "PDF")#.</p>
<p>Searching for "txt" gives #ListContains(files, "txt")#.</p>
</cfoutput>
