<!--- ListAppend adds an element to the end of a list and returns the new list. --->
<cfset guests = "Ann,Ben">
<cfset guests = ListAppend(guests, "Carla")>
<cfset guests = ListAppend(guests, "Dev")>
<cfset folder = ListAppend("usr/local", "lib", "/")>

<cfoutput>
<p>Guests: #guests# (#ListLen(guests)# in all)</p>
<p>Path built with a slash delimiter: #folder#</p>
</cfoutput>
