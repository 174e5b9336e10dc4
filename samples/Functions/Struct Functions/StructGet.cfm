<!--- StructGet returns the structure at a dotted path, creating any missing structures along the way. --->
<cfset layout = StructGet("siteConfig.layout")>

<!--- layout refers to siteConfig.layout, so changes show up there. --->
<cfset layout.columns = 3>
<cfset layout.theme = "light">

<cfoutput>
<p>siteConfig exists now: #YesNoFormat(IsStruct(siteConfig))#</p>
<p>Columns: #siteConfig.layout.columns#</p>
<p>Theme: #siteConfig.layout.theme#</p>
</cfoutput>
