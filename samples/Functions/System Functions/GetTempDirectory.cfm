<!--- GetTempDirectory returns the path of the directory ColdFusion uses for temporary files. --->
<cfset tempDir = GetTempDirectory()>
<cfset scratchFile = tempDir & "tagquill_scratch.txt">

<cffile action="write" file="#scratchFile#" output="Temporary data">

<cfoutput>
<p>Temporary directory: #tempDir#</p>
<p>Wrote #scratchFile#: #YesNoFormat(FileExists(scratchFile))#</p>
</cfoutput>

<cffile action="delete" file="#scratchFile#">
