<!--- cfcontent sets the MIME type of the response; reset="yes" drops any output made before it. --->
<cfset cities = "Oslo,Lima,Kyoto,Perth">
<cfcontent type="text/plain" reset="yes"><cfoutput>Cities as a plain text list
<cfloop list="#cities#" index="city">- #city#
</cfloop></cfoutput>
