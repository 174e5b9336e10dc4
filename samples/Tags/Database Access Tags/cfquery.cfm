<!--- cfquery sends SQL to a data source; with dbtype="query" it runs SQL against a query already in memory. --->
<cfset staff = QueryNew("Name,Dept,Salary")>
<cfset QueryAddRow(staff, 3)>
<cfset QuerySetCell(staff, "Name", "Ana", 1)>
<cfset QuerySetCell(staff, "Dept", "Sales", 1)>
<cfset QuerySetCell(staff, "Salary", 52000, 1)>
<cfset QuerySetCell(staff, "Name", "Ben", 2)>
<cfset QuerySetCell(staff, "Dept", "IT", 2)>
<cfset QuerySetCell(staff, "Salary", 61000, 2)>
<cfset QuerySetCell(staff, "Name", "Cleo", 3)>
<cfset QuerySetCell(staff, "Dept", "Sales", 3)>
<cfset QuerySetCell(staff, "Salary", 48000, 3)>

<cfquery name="salesStaff" dbtype="query">
  SELECT Name, Salary
  FROM staff
  WHERE Dept = 'Sales'
  ORDER BY Name
</cfquery>

<cfoutput query="salesStaff">
  #salesStaff.Name# earns #DollarFormat(salesStaff.Salary)#.<br>
</cfoutput>
