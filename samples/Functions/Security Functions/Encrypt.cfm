<!--- Encrypt scrambles a string with a key, using the CFMX_COMPAT algorithm or a JCE algorithm such as AES. --->
<cfset message = "Account 4471 is approved.">

<!--- The simple built-in algorithm accepts any string as its key. --->
<cfset compatText = Encrypt(message, "myPassPhrase")>

<!--- AES needs a key made by GenerateSecretKey. --->
<cfset aesKey = GenerateSecretKey("AES")>
<cfset aesText = Encrypt(message, aesKey, "AES", "Hex")>

<cfoutput>
<p>Plain text: #message#</p>
<p>CFMX_COMPAT result: #HTMLEditFormat(compatText)#</p>
<p>AES result (hex): #aesText#</p>
<p>AES decrypted again: #Decrypt(aesText, aesKey, "AES", "Hex")#</p>
</cfoutput>
