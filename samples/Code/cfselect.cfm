<!--- cfselect builds a drop-down or list box inside cfform, and can fill its options from a query. --->
<cfset colors = QueryNew("colorID,colorName")>
<cfset QueryAddRow(colors, 3)>
<cfset QuerySetCell(colors, "colorID", 1, 1)>
<cfset QuerySetCell(colors, "colorName", "Red", 1)>
<cfset QuerySetCell(colors, "colorID", 2, 2)>
<cfset QuerySetCell(colors, "colorName", "Green", 2)>
<cfset QuerySetCell(colors, "colorID", 3, 3)>
<cfset QuerySetCell(colors, "colorName", "Blue", 3)>

<cfif IsDefined("form.colorID")>
  <cfoutput><p>You chose color number #HTMLEditFormat(form.colorID)#.</p></cfoutput>
</cfif>

<cfform name="colorForm">
  <p>Favorite color:
    <cfselect name="colorID" query="colors" value="colorID" display="colorName" selected="2">
    </cfselect></p>
  <cfinput type="submit" name="choose" value="Choose" />
</cfform>
