<!--- A page layout built from a shared header and footer that each page pulls in with cfinclude. --->
<!--- This sample holds three files; copy each section below into its own file in one folder. --->

<!--- ===== File 1 of 3: header.cfm (shared top of every page) ===== --->
<cfparam name="pageTitle" default="My Site">
<cfoutput>
<html>
<head>
  <title>#HTMLEditFormat(pageTitle)# - My Site</title>
  <style type="text/css">
    body { font-family: Arial, sans-serif; margin: 0; }
    .nav { background: ##336699; padding: 8px; }
    .nav a { color: white; margin-right: 12px; }
    .content { padding: 16px; }
  </style>
</head>
<body>
<div class="nav">
  <a href="index.cfm">Home</a>
  <a href="about.cfm">About</a>
  <a href="contact.cfm">Contact</a>
</div>
<div class="content">
<h1>#HTMLEditFormat(pageTitle)#</h1>
</cfoutput>
<!--- ===== End of header.cfm ===== --->

<!--- ===== File 2 of 3: footer.cfm (shared bottom of every page) ===== --->
<cfoutput>
</div>
<p style="font-size: 11px; padding: 16px;">
  Copyright #Year(Now())# My Site. Page made at #TimeFormat(Now(), "HH:mm")#.
</p>
</body>
</html>
</cfoutput>
<!--- ===== End of footer.cfm ===== --->

<!--- ===== File 3 of 3: about.cfm (one page that uses the layout) ===== --->
<!--- Setting pageTitle before the include lets header.cfm show it, as included pages share variables. --->
<cfset pageTitle = "About Us">
<cfinclude template="header.cfm">

<p>We have been baking bread in this town since 1987.</p>
<p>Every page of the site includes the same header and footer, so a change
   to the menu or the copyright line is made in one place only.</p>

<cfinclude template="footer.cfm">
<!--- ===== End of about.cfm ===== --->
