<!--- REFindNoCase searches a string with a regular expression, ignoring case, and returns the match position. --->
<cfset fileName = "Holiday_Photo.JPG">
<cfset imagePattern = "\.(jpg|jpeg|gif|png)$">

<cfoutput>
<p>File: #fileName#</p>
<p>REFind result: #REFind(imagePattern, fileName)#</p>
<p>REFindNoCase result: #REFindNoCase(imagePattern, fileName)#</p>
<cfif REFindNoCase(imagePattern, fileName)>
  <p>This looks like an image file.</p>
<cfelse>
  <p>This is not an image file.</p>
</cfif>
<cfset found = REFindNoCase("photo", fileName, 1, true)>
<p>"photo" starts at #found.pos[1]# and is #found.len[1]# characters long.</p>
</cfoutput>
