<!--- cfdefaultcase is the branch of a cfswitch that runs when no cfcase matches. --->
<cfparam name="url.color" default="purple">

<cfswitch expression="#url.color#">
  <cfcase value="red">
    <cfset meaning = "stop">
  </cfcase>
  <cfcase value="green">
    <cfset meaning = "go">
  </cfcase>
  <cfdefaultcase>
    <cfset meaning = "nothing a traffic light would say">
  </cfdefaultcase>
</cfswitch>

<cfoutput>
  <p>#HTMLEditFormat(url.color)# means #meaning#.</p>
</cfoutput>
