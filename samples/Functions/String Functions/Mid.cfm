<!--- Mid returns a number of characters taken from a string, starting at a given position. --->
<cfset isbn = "978-0-321-12345-6">
<cfset isoDate = "2005-07-21">

<cfoutput>
<p>ISBN #isbn#: publisher code #Mid(isbn, 7, 3)#</p>
<p>From #isoDate#: year #Mid(isoDate, 1, 4)#, month #Mid(isoDate, 6, 2)#, day #Mid(isoDate, 9, 2)#</p>
<p>Spelled out:
<cfloop index="i" from="1" to="#Len(isoDate)#">
  #Mid(isoDate, i, 1)#
</cfloop>
</p>
</cfoutput>
