<!--- JSStringFormat escapes quotes, backslashes and line breaks so text can sit inside a JavaScript string. --->
<cfset message = 'She said "It''s ready"' & Chr(10) & "Second line">

<cfoutput>
<script type="text/javascript">
  var note = "#JSStringFormat(message)#";
  document.write("<p>Length in JavaScript: " + note.length + "</p>");
</script>
<p>Escaped text: #HTMLEditFormat(JSStringFormat(message))#</p>
</cfoutput>
