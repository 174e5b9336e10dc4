<!--- cfinvoke calls a method of a ColdFusion component (or a web service operation) and keeps what it returns. --->
<!--- Put a Greeter.cfc with a method greet(visitor) that returns a string in the same folder as this page. --->
<cfinvoke component="Greeter" method="greet" returnVariable="message" visitor="Ada">

<cfoutput>
<p>The component said: #message#</p>
</cfoutput>
