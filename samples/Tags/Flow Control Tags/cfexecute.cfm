<!--- cfexecute runs a program on the server and can keep what it prints in a variable. --->
<!--- Set name to a program on your server; on Windows, for example, C:\Windows\System32\ipconfig.exe. --->
<cfexecute name="/bin/ls" arguments="-l /tmp" variable="listing" timeout="10"></cfexecute>

<cfoutput>
  <p>The program printed:</p>
  <pre>#HTMLEditFormat(listing)#</pre>
</cfoutput>
