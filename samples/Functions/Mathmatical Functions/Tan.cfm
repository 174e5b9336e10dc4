<!--- Tan returns the tangent of an angle given in radians. --->
<cfset distance = 20>
<cfset angle = 35>
<cfset height = distance * Tan(angle * Pi() / 180)>

<cfoutput>
<p>The tangent of 45 degrees is #NumberFormat(Tan(Pi() / 4), "0.0000")#.</p>
<p>Standing #distance# meters from a tree and looking up #angle# degrees
  to its top, the tree is about #NumberFormat(height, "0.0")# meters tall.</p>
</cfoutput>
