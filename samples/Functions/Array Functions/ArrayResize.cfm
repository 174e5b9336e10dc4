<!--- ArrayResize makes an array at least a given size in one step, which is faster than growing it one element at a time. --->
<cfset squares = ArrayNew(1)>
<cfset ArrayResize(squares, 10)>

<cfloop index="i" from="1" to="10">
  <cfset squares[i] = i * i>
</cfloop>

<cfoutput>
<p>The array has #ArrayLen(squares)# slots.</p>
<p>Squares: #ArrayToList(squares)#</p>
</cfoutput>
