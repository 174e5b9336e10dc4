<!--- GetBaseTagData lets a nested custom tag read and change the variables of an enclosing custom tag. --->
<!--- Save this file as orderline.cfm next to a custom tag order.cfm that sets an array named items, and call cf_orderline inside cf_order. --->
<cfparam name="attributes.product" default="Notebook">

<cfif thisTag.executionMode EQ "start">
  <cfif ListFindNoCase(GetBaseTagList(), "CF_ORDER")>
    <cfset orderData = GetBaseTagData("CF_ORDER")>
    <cfset ArrayAppend(orderData.items, attributes.product)>
    <cfoutput><p>Added #attributes.product#; the order now has #ArrayLen(orderData.items)# lines.</p></cfoutput>
  <cfelse>
    <cfoutput><p>cf_orderline must be used inside cf_order.</p></cfoutput>
  </cfif>
</cfif>
