<!--- cfprocessingdirective gives the compiler a page's character encoding, or trims the whitespace of a block. --->
<!--- pageEncoding covers the whole page: use it alone, with no end tag, at the top (within the first 4096 bytes). --->
<cfprocessingdirective pageEncoding="utf-8" />

<!--- suppressWhiteSpace removes only the whitespace that CFML tags leave, such as the blank lines where --->
<!--- cfset and cfloop stood; whitespace written in HTML stays. View the page source to compare. --->
<cfprocessingdirective suppressWhiteSpace="yes">
  <cfset colors = "red,green,blue">
  <cfoutput>
    <p>
    <cfloop list="#colors#" index="c">
      #c#
    </cfloop>
    </p>
  </cfoutput>
</cfprocessingdirective>
