<!--- IsBoolean tells whether a value can be converted to true or false. --->
<cfset samples = "yes,no,true,false,1,0,2.5,maybe,on">

<cfoutput>
<table border="1">
  <tr><th>Value</th><th>Usable as Boolean?</th></tr>
<cfloop list="#samples#" index="s">
  <tr><td>#s#</td><td>#YesNoFormat(IsBoolean(s))#</td></tr>
</cfloop>
</table>
</cfoutput>
