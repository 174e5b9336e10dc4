<!--- WriteOutput sends text to the page; it is how cfscript code produces output. --->
<cfscript>
  WriteOutput("<p>Squares of the numbers 1 to 5:</p>");
  WriteOutput("<ul>");
  for (i = 1; i LTE 5; i = i + 1) {
    WriteOutput("<li>" & i & " squared is " & (i * i) & "</li>");
  }
  WriteOutput("</ul>");
</cfscript>
