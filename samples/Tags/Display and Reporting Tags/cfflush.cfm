<!--- cfflush sends the output produced so far to the browser before the page has finished. --->
<cfset pause = CreateObject("java", "java.lang.Thread")>
<cfoutput>
  <p>Starting a slow job...</p>
  <cfflush>
  <cfloop index="step" from="1" to="5">
    <p>Step #step# of 5 done.</p>
    <cfflush>
    <cfset pause.sleep(1000)>
  </cfloop>
  <p>All steps finished.</p>
</cfoutput>
