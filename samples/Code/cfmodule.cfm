<!--- cfmodule calls a custom tag by its file path (template) or by its dotted name (name). --->
<!--- Create greeting.cfm beside this page; it can read the values as attributes.visitor and attributes.timeOfDay. --->
<cfoutput><p>Calling the greeting custom tag:</p></cfoutput>

<cfmodule template="greeting.cfm" visitor="Ada" timeOfDay="morning">
