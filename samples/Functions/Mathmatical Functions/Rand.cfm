<!--- Rand returns a random number between 0 and 1. --->
<cfset chance = Rand()>

<cfoutput>
<p>Random number: #chance#</p>
<cfif chance LT 0.5>
  <p>Heads</p>
<cfelse>
  <p>Tails</p>
</cfif>
<p>From the SHA1PRNG algorithm: #Rand("SHA1PRNG")#</p>
</cfoutput>
