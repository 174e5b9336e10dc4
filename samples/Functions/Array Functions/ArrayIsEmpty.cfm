<!--- ArrayIsEmpty tells whether an array has no elements at all. --->
<cfset messages = ArrayNew(1)>

<cfoutput>
<cfif ArrayIsEmpty(messages)>
  <p>You have no new messages.</p>
</cfif>

<cfset ArrayAppend(messages, "Meeting moved to 3 PM")>

<cfif ArrayIsEmpty(messages)>
  <p>You have no new messages.</p>
<cfelse>
  <p>You have #ArrayLen(messages)# new message: #messages[1]#</p>
</cfif>
</cfoutput>
