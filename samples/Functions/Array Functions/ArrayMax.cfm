<!--- ArrayMax returns the largest number in a one-dimensional array. --->
<cfset temps = ArrayNew(1)>
<cfset ArrayAppend(temps, 18.5)>
<cfset ArrayAppend(temps, 23.1)>
<cfset ArrayAppend(temps, 21.7)>
<cfset ArrayAppend(temps, 16.0)>

<cfoutput>
<p>Temperatures this week: #ArrayToList(temps)#</p>
<p>Highest temperature: #ArrayMax(temps)# degrees</p>
</cfoutput>
