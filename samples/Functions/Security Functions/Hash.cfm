<!--- Hash converts a string into a fixed-length hexadecimal digest that cannot be turned back into the string. --->
<!--- MD5, the default, is fine as a checksum: it shows whether a text or file has changed. --->
<cfset fileText = "Version 1.2 of the price list">
<cfset checksum = Hash(fileText)>

<!--- Passwords: never store the password, nor a bare digest of it. Equal passwords would give equal digests, --->
<!--- and digests of common passwords are listed in precomputed tables. Give each user a random salt, --->
<!--- store it beside the digest, and hash the salt and the password together. --->
<cfset password = "correct horse battery staple">
<cfset salt = GenerateSecretKey("AES")>
<cfset storedDigest = Hash(salt & password, "SHA-256")>
<!--- Save salt and storedDigest in the user's row; at login, hash the stored salt with the typed password. --->

<cfset typedPassword = "correct horse battery staple">
<cfoutput>
<p>MD5 checksum of the price list: #checksum#</p>
<p>Salted SHA-256 digest: #storedDigest#</p>
<cfif Compare(Hash(salt & typedPassword, "SHA-256"), storedDigest) EQ 0>
  <p>The typed password matches the stored digest.</p>
</cfif>
</cfoutput>
