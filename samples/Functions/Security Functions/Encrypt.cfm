<!--- Encrypt scrambles a string with a key, using the CFMX_COMPAT algorithm or a JCE algorithm such as AES. --->
<cfset message = "Account 4471 is approved.">

<!--- Keys stay out of the source: make a key once with GenerateSecretKey, store it outside the web root, --->
<!--- and read it from there (data encrypted with a lost key is lost). --->
<!--- Here a new key is made only so that the sample runs by itself. --->
<cfset secretKey = GenerateSecretKey("AES")>

<!--- CFMX_COMPAT, the default, is an old XOR-based scheme: it hides text from a casual look --->
<!--- but is easily broken, so it is not encryption for secrets. --->
<cfset compatText = Encrypt(message, secretKey)>

<!--- AES is real encryption; it needs a key made by GenerateSecretKey("AES"). --->
<cfset aesText = Encrypt(message, secretKey, "AES", "Hex")>

<cfoutput>
<p>Plain text: #message#</p>
<p>CFMX_COMPAT result: #HTMLEditFormat(compatText)#</p>
<p>AES result (hex): #aesText#</p>
<p>AES decrypted again: #Decrypt(aesText, secretKey, "AES", "Hex")#</p>
</cfoutput>
