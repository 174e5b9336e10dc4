<!--- ToScript writes a ColdFusion variable out as JavaScript (or ActionScript) code that assigns the same value. --->
<cfset colors = ListToArray("red,green,blue")>
<cfset jsCode = ToScript(colors, "colors")>

<script type="text/javascript">
<cfoutput>#jsCode#</cfoutput>
document.write("<p>JavaScript sees " + colors.length + " colors, the first is " + colors[0] + ".</p>");
</script>

<cfoutput>
<p>Generated JavaScript:</p>
<pre>#HTMLEditFormat(jsCode)#</pre>
</cfoutput>
