<!--- ArrayDeleteAt removes the element at a position and moves the later elements down by one. --->
<cfset guests = ArrayNew(1)>
<cfset ArrayAppend(guests, "Anna")>
<cfset ArrayAppend(guests, "Ben")>
<cfset ArrayAppend(guests, "Carla")>
<cfset ArrayAppend(guests, "David")>

<cfoutput>
<p>Guest list: #ArrayToList(guests)#</p>
<!--- Ben cancelled, so take out the second entry --->
<cfset ArrayDeleteAt(guests, 2)>
<p>After removing position 2: #ArrayToList(guests)#</p>
<p>Guest number 2 is now #guests[2]#.</p>
</cfoutput>
