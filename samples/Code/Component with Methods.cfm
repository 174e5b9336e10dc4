<!--- A ColdFusion component (CFC) with several methods, and a page that creates and calls it. --->
<!--- This sample holds two files; copy each section below into its own file in one folder. --->

<!--- ===== File 1 of 2: ShoppingCart.cfc (the component) ===== --->
<cfcomponent displayName="ShoppingCart" hint="Keeps a list of items and works out their total.">

  <cfset variables.items = ArrayNew(1)>

  <cffunction name="init" access="public" returnType="ShoppingCart" output="false"
      hint="Empties the cart and returns the component, so calls can be chained.">
    <cfset variables.items = ArrayNew(1)>
    <cfreturn this>
  </cffunction>

  <cffunction name="addItem" access="public" returnType="void" output="false"
      hint="Adds a product with its price and quantity.">
    <cfargument name="name" type="string" required="yes">
    <cfargument name="price" type="numeric" required="yes">
    <cfargument name="quantity" type="numeric" required="no" default="1">
    <cfset var item = StructNew()>
    <cfset item.name = arguments.name>
    <cfset item.price = arguments.price>
    <cfset item.quantity = arguments.quantity>
    <cfset ArrayAppend(variables.items, item)>
  </cffunction>

  <cffunction name="getItems" access="public" returnType="array" output="false"
      hint="Returns a copy of the items in the cart.">
    <cfreturn variables.items>
  </cffunction>

  <cffunction name="getTotal" access="public" returnType="numeric" output="false"
      hint="Adds up price times quantity for every item.">
    <cfset var total = 0>
    <cfset var i = 0>
    <cfloop index="i" from="1" to="#ArrayLen(variables.items)#">
      <cfset total = total + variables.items[i].price * variables.items[i].quantity>
    </cfloop>
    <cfreturn total>
  </cffunction>

</cfcomponent>
<!--- ===== End of ShoppingCart.cfc ===== --->

<!--- ===== File 2 of 2: cartDemo.cfm (a page that uses the component) ===== --->
<cfset cart = CreateObject("component", "ShoppingCart").init()>
<cfset cart.addItem("Notebook", 3.50, 4)>
<cfset cart.addItem(name="Pen", price=1.25)>
<cfset cart.addItem(name="Stapler", price=12.99, quantity=1)>

<!--- cfinvoke is another way to call a method of the same object. --->
<cfinvoke component="#cart#" method="getTotal" returnVariable="cartTotal">

<cfset items = cart.getItems()>
<cfoutput>
  <h2>Your cart</h2>
  <ul>
  <cfloop index="i" from="1" to="#ArrayLen(items)#">
    <li>#items[i].quantity# x #items[i].name# at #DollarFormat(items[i].price)#</li>
  </cfloop>
  </ul>
  <p>Total: #DollarFormat(cartTotal)#</p>
</cfoutput>
<!--- ===== End of cartDemo.cfm ===== --->
