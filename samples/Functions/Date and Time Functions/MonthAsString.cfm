<!--- MonthAsString returns the name of a month for a number from 1 to 12. --->
<form action="" method="post">
  <select name="birthMonth">
  <cfoutput>
  <cfloop index="m" from="1" to="12">
    <option value="#m#">#MonthAsString(m)#</option>
  </cfloop>
  </cfoutput>
  </select>
</form>
