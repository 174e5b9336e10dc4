<!--- ListPrepend adds an element to the beginning of a list and returns the new list. --->
<cfset queue = "Second,Third">
<cfset queue = ListPrepend(queue, "First")>
<cfset crumbs = ListPrepend("products/shoes", "home", "/")>

<cfoutput>
<p>Queue: #queue#</p>
<p>The front of the queue is #ListFirst(queue)#.</p>
<p>Path: #crumbs#</p>
</cfoutput>
