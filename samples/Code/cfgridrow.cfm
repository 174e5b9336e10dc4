<!--- cfgridrow adds one hand-written row of comma-separated values to a cfgrid that has no query. --->
<cfform name="scheduleForm" format="flash" width="400" height="200">
  <cfgrid name="scheduleGrid" height="130" width="360">
    <cfgridcolumn name="day" header="Day" />
    <cfgridcolumn name="opens" header="Opens" />
    <cfgridcolumn name="closes" header="Closes" />
    <cfgridrow data="Monday,9:00,17:00" />
    <cfgridrow data="Saturday,10:00,14:00" />
    <cfgridrow data="Sunday,closed,closed" />
  </cfgrid>
</cfform>
