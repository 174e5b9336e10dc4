<!--- JavaCast marks a ColdFusion value as a specific Java type so the right Java method is called. --->
<cfset word = CreateObject("java", "java.lang.String").init("ColdFusion")>
<cfset mathLib = CreateObject("java", "java.lang.Math")>
<cfset intLib = CreateObject("java", "java.lang.Integer")>

<cfset firstPart = word.substring(JavaCast("int", 0), JavaCast("int", 4))>
<cfset larger = mathLib.max(JavaCast("long", 7), JavaCast("long", 12))>
<cfset rootTwo = mathLib.sqrt(JavaCast("double", 2))>

<cfoutput>
<p>First four characters: #firstPart#</p>
<p>Larger of 7 and 12: #larger#</p>
<p>Square root of 2: #rootTwo#</p>
<p>10 in binary: #intLib.toBinaryString(JavaCast("int", 10))#</p>
</cfoutput>
