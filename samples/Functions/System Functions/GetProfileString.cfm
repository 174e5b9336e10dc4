<!--- GetProfileString reads the value of one entry in one section of an .ini file. --->
<cfset iniFile = GetTempDirectory() & "tagquill_sample.ini">
<cfset nl = Chr(13) & Chr(10)>
<cffile action="write" file="#iniFile#" output="[Display]#nl#theme=blue#nl#pageSize=20">

<cfset theme = GetProfileString(iniFile, "Display", "theme")>
<cfset pageSize = GetProfileString(iniFile, "Display", "pageSize")>

<cfoutput>
<p>Theme: #theme#</p>
<p>Rows per page: #pageSize#</p>
</cfoutput>

<cffile action="delete" file="#iniFile#">
