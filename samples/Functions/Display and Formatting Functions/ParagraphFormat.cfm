<!--- ParagraphFormat turns text whose paragraphs are separated by blank lines into HTML paragraphs. --->
<cfset nl = Chr(13) & Chr(10)>
<cfset notes = "Welcome to the library." & nl & nl & "Opening hours are nine to five." & nl & nl & "Please return books on time.">

<cfoutput>
<h3>Notice</h3>
#ParagraphFormat(notes)#
</cfoutput>
