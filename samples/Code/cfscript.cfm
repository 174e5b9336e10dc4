<!--- cfscript holds statements written in CFScript, a JavaScript-like syntax for ColdFusion code. --->
<cfscript>
  function factorial(n) {
    var result = 1;
    var i = 1;
    for (i = 2; i LTE arguments.n; i = i + 1) {
      result = result * i;
    }
    return result;
  }

  // Bracket notation keeps the keys as written; prices.tea would print TEA.
  prices = StructNew();
  prices["tea"] = 2.5;
  prices["coffee"] = 3;

  WriteOutput("<p>5! = " & factorial(5) & "</p>");
  for (drink in prices) {
    if (prices[drink] GT 2.75) {
      WriteOutput("<p>" & drink & " is expensive</p>");
    } else {
      WriteOutput("<p>" & drink & " is cheap</p>");
    }
  }
</cfscript>
