<!--- cflog writes a line to a ColdFusion log file, here a custom log named visits.log. --->
<cfset visitor = CGI.REMOTE_ADDR>
<cflog file="visits" type="information" text="Home page viewed from #visitor#">

<cfoutput>
  <p>Your visit from #visitor# was written to the visits log.</p>
  <p>ColdFusion keeps its log files in the logs folder of the server.</p>
</cfoutput>
