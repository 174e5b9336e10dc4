<!--- cfregistry reads, lists, sets and deletes keys and values in the Windows registry (ColdFusion on Windows only). --->
<cfregistry action="get"
  branch="HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion"
  entry="ProductName" type="string" variable="windowsName">

<cfoutput>
<p>This server runs #windowsName#.</p>
</cfoutput>
