<!--- GenerateSecretKey creates a random Base64 key for use with Encrypt and Decrypt and a JCE algorithm. --->
<cfset blowfishKey = GenerateSecretKey("BLOWFISH")>
<cfset desKey = GenerateSecretKey("DES")>

<cfset cardNumber = "4111-1111-1111-1111">
<cfset locked = Encrypt(cardNumber, blowfishKey, "BLOWFISH", "Base64")>

<cfoutput>
<p>New Blowfish key: #blowfishKey#</p>
<p>New DES key: #desKey#</p>
<p>Encrypted card number: #locked#</p>
<p>Decrypted card number: #Decrypt(locked, blowfishKey, "BLOWFISH", "Base64")#</p>
</cfoutput>
