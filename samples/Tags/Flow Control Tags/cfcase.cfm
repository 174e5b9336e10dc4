<!--- cfcase is one branch of a cfswitch; it runs when the switch value matches one of its values. --->
<cfset month = Month(Now())>

<cfswitch expression="#month#">
  <cfcase value="12,1,2">
    <cfset season = "winter">
  </cfcase>
  <cfcase value="3,4,5">
    <cfset season = "spring">
  </cfcase>
  <cfcase value="6,7,8">
    <cfset season = "summer">
  </cfcase>
  <cfcase value="9,10,11">
    <cfset season = "autumn">
  </cfcase>
</cfswitch>

<cfoutput>
  <p>In the north, #MonthAsString(month)# is in #season#.</p>
</cfoutput>
