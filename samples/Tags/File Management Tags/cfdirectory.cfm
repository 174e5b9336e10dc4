<!--- cfdirectory lists, creates, deletes or renames directories on the server. --->
<cfset workDir = GetTempDirectory() & "tagquill_demo">
<cfif NOT DirectoryExists(workDir)>
  <cfdirectory action="create" directory="#workDir#">
</cfif>
<cffile action="write" file="#workDir#/notes.txt" output="Some notes">

<cfdirectory action="list" directory="#workDir#" name="files" sort="name ASC">

<cfoutput>
<p>#files.recordCount# item(s) in #workDir#:</p>
<table border="1">
  <tr><th>Name</th><th>Type</th><th>Size</th><th>Modified</th></tr>
<cfloop query="files">
  <tr><td>#files.name#</td><td>#files.type#</td><td>#files.size#</td><td>#DateFormat(files.dateLastModified, "yyyy-mm-dd")#</td></tr>
</cfloop>
</table>
</cfoutput>

<cffile action="delete" file="#workDir#/notes.txt">
<cfdirectory action="delete" directory="#workDir#">
