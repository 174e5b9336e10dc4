<!--- cfinput creates a form control inside cfform that ColdFusion can validate, such as a text box, check box or radio button. --->
<!--- Its checks run in the browser, which a visitor can switch off: the action page checks again on the server. --->
<cfif IsDefined("form.order")>
  <cfparam name="form.quantity" default="">
  <cfparam name="form.shipping" default="post">
  <cfparam name="form.giftWrap" default="no">
  <cfif IsValid("integer", form.quantity) AND form.quantity GTE 1 AND form.quantity LTE 20>
    <cfoutput>
    <p>#HTMLEditFormat(form.quantity)# copies, shipped by #HTMLEditFormat(form.shipping)#, gift wrap: #HTMLEditFormat(form.giftWrap)#.</p>
    </cfoutput>
  <cfelse>
    <p>Please go back and enter a whole number from 1 to 20.</p>
  </cfif>
<cfelse>
  <cfform name="orderForm">
    <p>Quantity (1 to 20):
      <cfinput type="text" name="quantity" size="4" validate="integer" range="1,20"
        required="yes" message="Enter a whole number from 1 to 20." /></p>
    <p><cfinput type="radio" name="shipping" value="post" checked="yes" /> Post
       <cfinput type="radio" name="shipping" value="courier" /> Courier</p>
    <p><cfinput type="checkbox" name="giftWrap" value="yes" /> Gift wrap</p>
    <cfinput type="submit" name="order" value="Order" />
  </cfform>
</cfif>
