<!--- cfif runs its body only when its expression is true. --->
<cfset hour = Hour(Now())>

<cfoutput>
  <p>It is now #TimeFormat(Now(), "h:mm tt")#.</p>
  <cfif hour LT 12>
    <p>Good morning!</p>
  </cfif>
  <cfif hour GTE 12 AND hour LT 18>
    <p>Good afternoon!</p>
  </cfif>
  <cfif hour GTE 18>
    <p>Good evening!</p>
  </cfif>
</cfoutput>
