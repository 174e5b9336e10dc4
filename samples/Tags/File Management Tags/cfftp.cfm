<!--- cfftp performs FTP operations such as connecting, listing, getting and putting files. --->
<!--- The account's details live in a settings file outside the web root, never in the page. Its [ftp] --->
<!--- section holds server=, username= and password= lines for an FTP account you are allowed to use. --->
<cfset settingsFile = ExpandPath("/") & "../settings/site.ini">
<cfset ftpServer = GetProfileString(settingsFile, "ftp", "server")>
<cfset ftpUser = GetProfileString(settingsFile, "ftp", "username")>
<cfset ftpPassword = GetProfileString(settingsFile, "ftp", "password")>

<cfftp action="open" connection="siteFtp" server="#ftpServer#" username="#ftpUser#" password="#ftpPassword#" stopOnError="no">

<cfif cfftp.succeeded>
  <cfftp action="listDir" connection="siteFtp" directory="/" name="remoteFiles">
  <cfftp action="close" connection="siteFtp">
  <cfoutput>
  <p>#remoteFiles.recordCount# entries on the server:</p>
  <ul>
  <cfloop query="remoteFiles">
    <li>#HTMLEditFormat(remoteFiles.name)# <cfif remoteFiles.isDirectory>(folder)<cfelse>(#remoteFiles.length# bytes)</cfif></li>
  </cfloop>
  </ul>
  </cfoutput>
<cfelse>
  <cflog file="ftp" type="error" text="FTP open failed: #cfftp.errorText#">
  <p>Could not connect to the FTP server; the reason has been logged.</p>
</cfif>
