<!--- Len returns the number of characters in a string, or the number of bytes in binary data. --->
<cfset password = "tiger7">
<cfset minLength = 8>
<cfset bytes = ToBinary(ToBase64("Hello"))>

<cfoutput>
<p>The password has #Len(password)# characters.</p>
<cfif Len(password) LT minLength>
  <p>Please choose a password of at least #minLength# characters.</p>
</cfif>
<p>An empty string has length #Len("")#.</p>
<p>The binary value holds #Len(bytes)# bytes.</p>
</cfoutput>
