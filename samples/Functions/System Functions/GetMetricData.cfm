<!--- GetMetricData returns server performance figures such as page hits, running requests and request times. --->
<!--- perf_monitor returns data only when PerfMonitor is enabled in the ColdFusion Administrator. --->
<cfset perf = GetMetricData("perf_monitor")>

<cfoutput>
<p>Simple load figure: #GetMetricData("simple_load")#</p>
<p>Previous request time: #GetMetricData("prev_req_time")# ms</p>
<p>Average request time: #GetMetricData("avg_req_time")# ms</p>
<table border="1">
  <tr><th>Counter</th><th>Value</th></tr>
<cfloop collection="#perf#" item="counter">
  <tr><td>#counter#</td><td>#perf[counter]#</td></tr>
</cfloop>
</table>
</cfoutput>
