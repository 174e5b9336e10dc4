<!--- StructCopy copies a structure: top-level values are copied, but nested structures stay shared with the original. --->
<cfset original = StructNew()>
<cfset original.title = "Report">
<cfset original.owner = StructNew()>
<cfset original.owner.name = "Kim">

<cfset copy = StructCopy(original)>
<cfset copy.title = "Draft">
<cfset copy.owner.name = "Sam">

<cfoutput>
<p>Original title: #original.title# (top-level value was copied)</p>
<p>Original owner: #original.owner.name# (nested structure is shared)</p>
<p>Use Duplicate when nested structures must be copied too.</p>
</cfoutput>
