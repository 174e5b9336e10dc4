<!--- cfinvokeargument passes one named argument to the method called by the enclosing cfinvoke. --->
<!--- Put a Greeter.cfc with a method greet(visitor, language) that returns a string in the same folder as this page. --->
<cfinvoke component="Greeter" method="greet" returnVariable="message">
  <cfinvokeargument name="visitor" value="Ada">
  <cfinvokeargument name="language" value="en">
</cfinvoke>

<cfoutput>
<p>The component said: #message#</p>
</cfoutput>
