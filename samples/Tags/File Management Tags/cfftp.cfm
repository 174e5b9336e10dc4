<!--- cfftp performs FTP operations such as connecting, listing, getting and putting files. --->
<!--- Set server, username and password to an FTP account you are allowed to use. --->
<cfftp action="open" connection="siteFtp" server="ftp.example.com" username="yourUser" password="yourPassword" stopOnError="no">

<cfif cfftp.succeeded>
  <cfftp action="listDir" connection="siteFtp" directory="/" name="remoteFiles">
  <cfftp action="close" connection="siteFtp">
  <cfoutput>
  <p>#remoteFiles.recordCount# entries on the server:</p>
  <ul>
  <cfloop query="remoteFiles">
    <li>#remoteFiles.name# <cfif remoteFiles.isDirectory>(folder)<cfelse>(#remoteFiles.length# bytes)</cfif></li>
  </cfloop>
  </ul>
  </cfoutput>
<cfelse>
  <cfoutput><p>Could not connect: #cfftp.errorText#</p></cfoutput>
</cfif>
