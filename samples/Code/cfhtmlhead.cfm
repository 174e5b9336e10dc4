<!--- cfhtmlhead writes text into the head section of the page being generated, even from code that runs later. --->
<cfset pageTitle = "Opening hours">
<cfhtmlhead text="<title>#pageTitle#</title>">
<cfhtmlhead text='<style type="text/css">h1 { color: navy; }</style>'>

<cfoutput>
<h1>#pageTitle#</h1>
<p>View the page source: the title and style are in the head section.</p>
</cfoutput>
