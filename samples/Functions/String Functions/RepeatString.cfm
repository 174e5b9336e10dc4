<!--- RepeatString returns a string made of another string repeated a given number of times. --->
<cfset levels = "Home,Products,Garden,Tools">

<cfoutput>
<pre>
#RepeatString("=", 30)#
<cfloop index="i" from="1" to="#ListLen(levels)#">#RepeatString("  ", i - 1)##ListGetAt(levels, i)#
</cfloop>#RepeatString("=", 30)#
</pre>
<p>Rating: #RepeatString("*", 4)# (4 of 5)</p>
</cfoutput>
