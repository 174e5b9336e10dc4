<!--- ArrayNew creates an empty array with one, two or three dimensions. --->
<cfset board = ArrayNew(2)>
<cfloop index="row" from="1" to="3">
  <cfloop index="col" from="1" to="3">
    <cfset board[row][col] = row * col>
  </cfloop>
</cfloop>

<cfoutput>
<table border="1">
<cfloop index="row" from="1" to="3">
  <tr>
  <cfloop index="col" from="1" to="3">
    <td>#board[row][col]#</td>
  </cfloop>
  </tr>
</cfloop>
</table>
</cfoutput>
