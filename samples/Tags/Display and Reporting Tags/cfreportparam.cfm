<!--- cfreportparam passes a value to an input parameter of the report that its cfreport runs. --->
<!--- Set template to a Report Builder .cfr file that defines the input parameters shown below. --->
<cfset reportYear = Year(Now())>

<cfreport template="yearlySummary.cfr" format="PDF">
  <cfreportparam name="ReportYear" value="#reportYear#">
  <cfreportparam name="PreparedBy" value="Accounts Team">
</cfreport>
