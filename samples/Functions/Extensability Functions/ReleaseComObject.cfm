<!--- ReleaseComObject frees a COM object as soon as the page has finished with it; COM objects work only on a Windows server. --->
<!--- Scripting.FileSystemObject is a COM class that comes with Windows. --->
<cfset fso = CreateObject("COM", "Scripting.FileSystemObject", "InProc")>
<cfset tempName = fso.GetTempName()>
<cfset hasDriveC = fso.DriveExists("C:")>
<cfset ReleaseComObject(fso)>

<cfoutput>
<p>A temporary file name from Windows: #tempName#</p>
<p>Drive C: exists: #YesNoFormat(hasDriveC)#</p>
<p>The COM object has been released.</p>
</cfoutput>
