<!--- ArraySwap exchanges the values stored at two positions of an array. --->
<cfset lineup = ListToArray("Lee,Kim,Ortiz,Patel")>

<cfoutput>
<p>Batting order: #ArrayToList(lineup)#</p>
<!--- Move the fourth player to the top and the first to fourth --->
<cfset ArraySwap(lineup, 1, 4)>
<p>New batting order: #ArrayToList(lineup)#</p>
</cfoutput>
