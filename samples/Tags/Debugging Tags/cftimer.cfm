<!--- cftimer measures how long the code in its body takes to run and reports the time. --->
<!--- Enable debugging and Timer Information in the ColdFusion Administrator to see the timings. --->
<cftimer label="Build a list of squares" type="inline">
  <cfset squares = "">
  <cfloop index="i" from="1" to="1000">
    <cfset squares = ListAppend(squares, i * i)>
  </cfloop>
  <cfoutput><p>Built a list of #ListLen(squares)# squares.</p></cfoutput>
</cftimer>

<cftimer label="Sort the list" type="outline">
  <cfset sorted = ListSort(squares, "numeric", "desc")>
  <cfoutput><p>Largest square: #ListFirst(sorted)#</p></cfoutput>
</cftimer>
