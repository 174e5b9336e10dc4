<!--- DecrementValue returns the integer part of a number minus one. --->
<cfset counter = 5>

<cfoutput>
<p>DecrementValue(17.6) is #DecrementValue(17.6)#.</p>
<p>Countdown:
<cfloop condition="counter GT 0">
  #counter#...
  <cfset counter = DecrementValue(counter)>
</cfloop>
Liftoff!</p>
</cfoutput>
