<!--- cfswitch picks one of its cfcase blocks by comparing each with the value of an expression. --->
<cfset today = DayOfWeek(Now())>

<cfswitch expression="#today#">
  <cfcase value="1,7">
    <cfset message = "It is the weekend.">
  </cfcase>
  <cfcase value="6">
    <cfset message = "It is Friday, almost the weekend.">
  </cfcase>
  <cfdefaultcase>
    <cfset message = "It is a working day.">
  </cfdefaultcase>
</cfswitch>

<cfoutput>
  <p>#DayOfWeekAsString(today)#: #message#</p>
</cfoutput>
