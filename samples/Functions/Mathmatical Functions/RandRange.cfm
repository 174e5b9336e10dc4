<!--- RandRange returns a random integer between two integers, both included. --->
<cfset total = 0>

<cfoutput>
<p>Rolling two dice:
<cfloop index="i" from="1" to="2">
  <cfset die = RandRange(1, 6)>
  <cfset total = total + die>
  #die#
</cfloop>
</p>
<p>Total: #total#</p>
<p>A random ticket number: #RandRange(1000, 9999)#</p>
</cfoutput>
