<!--- ListGetAt returns the element found at a given position of a list. --->
<cfset months = "Jan,Feb,Mar,Apr,May,Jun">

<cfoutput>
<p>The third month is #ListGetAt(months, 3)#.</p>
<ul>
<cfloop index="i" from="1" to="#ListLen(months)#">
  <li>Month #i#: #ListGetAt(months, i)#</li>
</cfloop>
</ul>
<p>Second part of a date: #ListGetAt("2005-07-14", 2, "-")#</p>
</cfoutput>
