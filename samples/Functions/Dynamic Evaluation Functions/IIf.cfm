<!--- IIf is an inline if: it evaluates one of two string expressions depending on a condition. --->
<cfset scores = "72,45,90,50">

<cfoutput>
<table border="1">
  <tr><th>Row</th><th>Score</th><th>Result</th></tr>
<cfloop index="row" from="1" to="#ListLen(scores)#">
  <cfset score = ListGetAt(scores, row)>
  <tr class="#IIf(row MOD 2, DE('odd'), DE('even'))#">
    <td>#row#</td>
    <td>#score#</td>
    <td>#IIf(score GTE 50, DE("Pass"), DE("Fail"))#</td>
  </tr>
</cfloop>
</table>
</cfoutput>
