<!--- Sgn returns 1 for a positive number, 0 for zero and -1 for a negative number. --->
<cfoutput>
<cfloop list="250,0,-75" index="change">
  <cfswitch expression="#Sgn(change)#">
    <cfcase value="1"><p>#change#: the balance went up.</p></cfcase>
    <cfcase value="0"><p>#change#: no change.</p></cfcase>
    <cfcase value="-1"><p>#change#: the balance went down.</p></cfcase>
  </cfswitch>
</cfloop>
</cfoutput>
