<!--- ArraySet fills a range of positions in a one-dimensional array with the same value. --->
<cfset seats = ArrayNew(1)>
<cfset ArraySet(seats, 1, 8, "free")>
<!--- Seats 3 to 5 have been booked --->
<cfset ArraySet(seats, 3, 5, "taken")>

<cfoutput>
<ul>
<cfloop index="i" from="1" to="#ArrayLen(seats)#">
  <li>Seat #i#: #seats[i]#</li>
</cfloop>
</ul>
</cfoutput>
