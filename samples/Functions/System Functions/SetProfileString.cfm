<!--- SetProfileString writes a value into one entry of one section of an .ini file. --->
<cfset iniFile = GetTempDirectory() & "tagquill_sample.ini">
<cfset nl = Chr(13) & Chr(10)>
<cffile action="write" file="#iniFile#" output="[Display]#nl#theme=blue">

<cfset before = GetProfileString(iniFile, "Display", "theme")>
<cfset SetProfileString(iniFile, "Display", "theme", "green")>
<cfset after = GetProfileString(iniFile, "Display", "theme")>

<cfoutput>
<p>Theme before: #before#</p>
<p>Theme after: #after#</p>
</cfoutput>

<cffile action="delete" file="#iniFile#">
