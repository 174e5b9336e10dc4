<!--- cfchart draws a chart in the page from the cfchartseries tags inside it. --->
<cfchart format="png" chartWidth="400" chartHeight="300"
    xAxisTitle="Quarter" yAxisTitle="Sales (thousands)" show3D="no">
  <cfchartseries type="bar" seriesLabel="2005 sales" seriesColor="##3366CC">
    <cfchartdata item="Q1" value="120">
    <cfchartdata item="Q2" value="145">
    <cfchartdata item="Q3" value="98">
    <cfchartdata item="Q4" value="170">
  </cfchartseries>
</cfchart>
