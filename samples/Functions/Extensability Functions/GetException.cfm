<!--- GetException returns the Java exception that the last failed call on a Java object raised, for use in cfcatch. --->
<cfset names = CreateObject("java", "java.util.ArrayList").init()>
<cfset names.add("Ada")>

<cftry>
  <cfset missing = names.get(JavaCast("int", 5))>
  <cfcatch type="any">
    <cfset javaError = GetException(names)>
    <cfoutput>
    <p>ColdFusion reported: #cfcatch.message#</p>
    <p>Java exception class: #javaError.getClass().getName()#</p>
    </cfoutput>
  </cfcatch>
</cftry>
