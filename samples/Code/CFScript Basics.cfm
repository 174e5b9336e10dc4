<!--- The basics of CFScript in ColdFusion 7: variables, if, loops, switch, try/catch and a function. --->
<cfscript>
  // A function defined in CFScript; var variables come first in the body,
  // and the arguments scope names the parameters.
  function fullName(first, last) {
    var result = "";
    result = Trim(arguments.first & " " & arguments.last);
    return result;
  }

  // Variables, arrays and structures are made with functions, not literals.
  guest = fullName("Dana", "Kim");
  colors = ArrayNew(1);
  ArrayAppend(colors, "red");
  ArrayAppend(colors, "green");
  ArrayAppend(colors, "blue");
  pet = StructNew();
  pet.name = "Rufus";
  pet.legs = 4;

  // Comparisons use EQ, NEQ, LT, LTE, GT and GTE; counters use i = i + 1.
  WriteOutput("<p>Hello, " & guest & "!</p>");
  if (ArrayLen(colors) GT 2) {
    WriteOutput("<p>There are more than two colors.</p>");
  } else {
    WriteOutput("<p>There are two colors or fewer.</p>");
  }

  WriteOutput("<p>Colors:");
  for (i = 1; i LTE ArrayLen(colors); i = i + 1) {
    WriteOutput(" " & i & "." & colors[i]);
  }
  WriteOutput("</p>");

  total = 1;
  while (total LT 100) {
    total = total * 3;
  }
  WriteOutput("<p>The first power of 3 above 100 is " & total & ".</p>");

  switch (DayOfWeek(Now())) {
    case 1:
      dayKind = "a Sunday";
      break;
    case 7:
      dayKind = "a Saturday";
      break;
    default:
      dayKind = "a weekday";
  }
  WriteOutput("<p>Today is " & dayKind & ".</p>");

  try {
    ratio = pet.legs / 0;
  } catch (Any e) {
    ratio = 0;
    WriteOutput("<p>Caught an error: " & e.message & "</p>");
  }
  WriteOutput("<p>" & pet.name & " has " & pet.legs & " legs.</p>");
</cfscript>
