<!--- Decrypt turns text made by Encrypt back into the original string, given the same key, algorithm and encoding. --->
<!--- A round trip in one request; an application makes its key once and reads it from secure storage. --->
<cfset secretKey = GenerateSecretKey("AES")>
<cfset original = "Meet at the north gate at noon.">
<cfset scrambled = Encrypt(original, secretKey, "AES", "Base64")>
<cfset restored = Decrypt(scrambled, secretKey, "AES", "Base64")>

<cfoutput>
<p>Encrypted (Base64): #scrambled#</p>
<p>Decrypted: #restored#</p>
<p>Round trip matches: #YesNoFormat(Compare(original, restored) EQ 0)#</p>
</cfoutput>
