<!--- HTMLEditFormat escapes <, >, & and double quotes so text is shown literally instead of being read as markup. --->
<cfset comment = 'I <b>love</b> this & "that" product'>

<cfoutput>
<p>Safe to display: #HTMLEditFormat(comment)#</p>
<form action="save.cfm" method="post">
  <input type="text" name="comment" size="50" value="#HTMLEditFormat(comment)#">
</form>
</cfoutput>
