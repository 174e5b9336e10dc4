<!--- GetException returns the Java exception that the last failed call on a Java object raised, for use in cfcatch. --->
<cfset names = CreateObject("java", "java.util.ArrayList").init()>
<cfset names.add("Ada")>

<cftry>
  <cfset missing = names.get(JavaCast("int", 5))>
  <cfcatch type="any">
    <cfset javaError = GetException(names)>
    <!--- The details are for the log; the visitor gets a short sentence. --->
    <cflog file="errors" type="error" text="#javaError.getClass().getName()#: #cfcatch.message#">
    <p>The list has no sixth name; the Java exception has been logged.</p>
  </cfcatch>
</cftry>
