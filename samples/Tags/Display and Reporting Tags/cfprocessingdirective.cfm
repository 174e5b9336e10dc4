<!--- cfprocessingdirective sets, when the page is compiled, its character encoding and whitespace handling. --->
<!--- With suppressWhiteSpace="yes", the extra blank lines and spaces in the body are left out. --->
<cfprocessingdirective pageEncoding="utf-8" suppressWhiteSpace="yes">
  <cfset colors = "red,green,blue">
  <cfoutput>
    <p>
    <cfloop list="#colors#" index="c">
      #c#
    </cfloop>
    </p>
  </cfoutput>
</cfprocessingdirective>
