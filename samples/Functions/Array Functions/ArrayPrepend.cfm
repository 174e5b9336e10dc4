<!--- ArrayPrepend inserts a value at the front of an array, before the first element. --->
<cfset history = ArrayNew(1)>
<cfset ArrayAppend(history, "home.cfm")>
<cfset ArrayAppend(history, "about.cfm")>

<!--- The newest page goes to the top of the list --->
<cfset ArrayPrepend(history, "contact.cfm")>

<cfoutput>
<p>Most recent page: #history[1]#</p>
<p>Full history: #ArrayToList(history)#</p>
</cfoutput>
