<!--- A file upload: a form that sends a picture, and cffile action="upload" that saves it on the server. --->
<!--- Files go to an uploads folder beside this page; use a folder outside the web root on a live site. --->
<cfset uploadDir = ExpandPath("uploads")>
<cfset maxBytes = 500 * 1024>
<cfset message = "">

<cfif IsDefined("form.photo") AND Len(form.photo)>
  <cfif NOT DirectoryExists(uploadDir)>
    <cfdirectory action="create" directory="#uploadDir#">
  </cfif>
  <cftry>
    <!--- accept lists the MIME types allowed; any other type makes cffile throw an error. --->
    <cffile action="upload" fileField="photo" destination="#uploadDir#"
        nameConflict="makeUnique" accept="image/jpeg,image/gif,image/png">
    <cfset savedName = cffile.serverFile>
    <cfset savedSize = cffile.fileSize>
    <cfif savedSize GT maxBytes>
      <cffile action="delete" file="#uploadDir#/#savedName#">
      <cfset message = "The file is larger than 500 KB and was not kept.">
    <cfelse>
      <cfset message = "Saved as #savedName# (#NumberFormat(savedSize)# bytes).">
    </cfif>
    <cfcatch type="any">
      <cfset message = "The upload failed: #cfcatch.message#">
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
