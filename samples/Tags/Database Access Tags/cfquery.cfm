<!--- cfquery sends SQL to a data source; with dbtype="query" it runs SQL against a query already in memory. --->
<!--- First a query of queries, which runs anywhere: --->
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

<!--- Then a data source: set datasource to one of your own that has an employees table. --->
<!--- Every value from outside goes in through cfqueryparam, never written into the SQL text. --->
<cfparam name="url.dept" default="Sales">
<cfquery name="deptStaff" datasource="company">
  SELECT name, salary
  FROM employees
  WHERE dept = <cfqueryparam value="#url.dept#" cfsqltype="cf_sql_varchar" maxlength="40">
  ORDER BY name
</cfquery>

<cfoutput>
  <p>#deptStaff.recordCount# people work in #HTMLEditFormat(url.dept)#.</p>
</cfoutput>
