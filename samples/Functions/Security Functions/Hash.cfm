<!--- Hash converts a string into a fixed-length hexadecimal digest that cannot be turned back into the string. --->
<cfset password = "correct horse battery staple">

<cfset md5Digest = Hash(password)>
<cfset shaDigest = Hash(password, "SHA-256")>

<cfoutput>
<p>MD5 (the default): #md5Digest#</p>
<p>SHA-256: #shaDigest#</p>
<cfif Hash("correct horse battery staple", "SHA-256") EQ shaDigest>
  <p>The typed password matches the stored digest.</p>
</cfif>
</cfoutput>
