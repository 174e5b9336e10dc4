<!--- cftable builds a simple table from a query, one cfcol tag per column. --->
<cfset scores = QueryNew("Player,Points")>
<cfset QueryAddRow(scores, 3)>
<cfset QuerySetCell(scores, "Player", "Nadia", 1)>
<cfset QuerySetCell(scores, "Points", 87, 1)>
<cfset QuerySetCell(scores, "Player", "Omar", 2)>
<cfset QuerySetCell(scores, "Points", 92, 2)>
<cfset QuerySetCell(scores, "Player", "Pia", 3)>
<cfset QuerySetCell(scores, "Points", 78, 3)>

<!--- Without htmlTable the table is preformatted text; each width is in characters. --->
<cftable query="scores" colHeaders="yes" headerLines="1" colSpacing="3">
  <cfcol header="Player" text="#Player#" width="10" align="left">
  <cfcol header="Points" text="#Points#" width="6" align="right">
</cftable>
