<!--- cffile reads, writes, appends, copies, moves, renames, deletes or uploads files on the server. --->
<cfset notesFile = GetTempDirectory() & "tagquill_notes.txt">

<cffile action="write" file="#notesFile#" output="First line">
<cffile action="append" file="#notesFile#" output="Second line">
<cffile action="read" file="#notesFile#" variable="notes">

<cfoutput>
<p>Contents of #notesFile#:</p>
<pre>#HTMLEditFormat(notes)#</pre>
</cfoutput>

<cffile action="delete" file="#notesFile#">
