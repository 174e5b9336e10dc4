<!--- GetProfileSections returns a structure of the sections in an .ini file, each with a list of its entry names. --->
<cfset iniFile = GetTempDirectory() & "tagquill_sample.ini">
<cfset nl = Chr(13) & Chr(10)>
<cffile action="write" file="#iniFile#" output="[Display]#nl#theme=blue#nl#pageSize=20#nl#[Contact]#nl#email=info@example.com">

<cfset sections = GetProfileSections(iniFile)>

<cfoutput>
<p>#iniFile# has #StructCount(sections)# sections:</p>
<ul>
<cfloop collection="#sections#" item="sectionName">
  <li>[#sectionName#] entries: #sections[sectionName]#</li>
</cfloop>
</ul>
</cfoutput>

<cffile action="delete" file="#iniFile#">
