<!--- BitSHLN shifts the bits of an integer to the left by a count, without rotation. --->
<cfoutput>
<p>BitSHLN(3, 2) is #BitSHLN(3, 2)#.</p>
<p>Powers of two made by shifting 1 left:</p>
<ul>
<cfloop index="n" from="0" to="7">
  <li>1 shifted by #n#: #BitSHLN(1, n)#</li>
</cfloop>
</ul>
</cfoutput>
