<!--- cfchartdata adds one hand-written data point to the cfchartseries that contains it. --->
<cfchart format="png" chartWidth="400" chartHeight="300" showLegend="yes">
  <cfchartseries type="pie" seriesLabel="Favorite fruit">
    <cfchartdata item="Apples" value="35">
    <cfchartdata item="Bananas" value="25">
    <cfchartdata item="Cherries" value="15">
    <cfchartdata item="Grapes" value="25">
  </cfchartseries>
</cfchart>
