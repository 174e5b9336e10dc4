<!--- A file upload: a form that sends a picture, and cffile action="upload" that saves it on the server. --->
<!--- Set uploadDir to a folder outside the web root that ColdFusion may write to, so no uploaded file can be requested and run. --->
<cfset uploadDir = "C:\uploads\photos">
<cfset allowedExts = "jpg,jpeg,gif,png">
<cfset maxBytes = 500 * 1024>
<cfset message = "">

<cfif IsDefined("form.photo") AND Len(form.photo)>
  <cfif NOT DirectoryExists(uploadDir)>
    <cfdirectory action="create" directory="#uploadDir#">
  </cfif>
  <cftry>
    <!--- accept lists the MIME types allowed (IE sends image/pjpeg and image/x-png); any other type makes cffile throw. --->
    <cffile action="upload" fileField="photo" destination="#uploadDir#"
        nameConflict="makeUnique" accept="image/jpeg,image/pjpeg,image/gif,image/png,image/x-png">
    <cfset savedName = cffile.serverFile>
    <cfset savedSize = cffile.fileSize>
    <!--- The browser chooses the MIME type, so a page sent as image/jpeg passes accept: check the extension too. --->
    <cfif NOT ListFindNoCase(allowedExts, cffile.serverFileExt)>
      <cffile action="delete" file="#uploadDir#/#savedName#">
      <cfset message = "Only JPEG, GIF and PNG files are accepted; the file was not kept.">
    <cfelseif savedSize GT maxBytes>
      <cffile action="delete" file="#uploadDir#/#savedName#">
      <cfset message = "The file is larger than 500 KB and was not kept.">
    <cfelse>
      <cfset message = "Saved as #savedName# (#NumberFormat(savedSize)# bytes).">
    </cfif>
    <cfcatch type="any">
      <cflog file="uploads" type="error" text="Upload failed: #cfcatch.message#">
      <cfset message = "The upload failed. Please try again.">
    </cfcatch>
  </cftry>
</cfif>

<cfoutput>
  <cfif Len(message)>
    <p><strong>#HTMLEditFormat(message)#</strong></p>
  </cfif>

  <!--- A form that sends files needs method="post" and enctype="multipart/form-data". --->
  <form action="#CGI.SCRIPT_NAME#" method="post" enctype="multipart/form-data">
    <p>Choose a picture (JPEG, GIF or PNG, up to 500 KB):</p>
    <p><input type="file" name="photo"></p>
    <p><input type="submit" value="Upload"></p>
  </form>
</cfoutput>
