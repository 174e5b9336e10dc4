<!--- GenerateSecretKey creates a random Base64 key for use with Encrypt and Decrypt and a JCE algorithm. --->
<!--- Make a key once, when you set the application up, and store it securely outside the web root --->
<!--- (a file only the ColdFusion server can read). Read it from there on every request: a key made anew --->
<!--- on each request could never decrypt what an earlier request stored. Never show a key on a page. --->
<cfset newKey = GenerateSecretKey("AES")>
<!--- Set keyFile to a file outside the web root. --->
<cfset keyFile = GetDirectoryFromPath(GetCurrentTemplatePath()) & "../private/aes.key">
<cfif NOT FileExists(keyFile)>
  <!--- Setup only: store the new key once. --->
  <cffile action="write" file="#keyFile#" output="#newKey#">
</cfif>
<cffile action="read" file="#keyFile#" variable="storedKey">

<cfset cardNumber = "4111-1111-1111-1111">
<cfset locked = Encrypt(cardNumber, Trim(storedKey), "AES", "Base64")>

<cfoutput>
<p>A new AES key is #Len(newKey)# characters of Base64.</p>
<p>The card number is stored encrypted (#Len(locked)# characters); only its last four digits are shown: #Right(cardNumber, 4)#</p>
</cfoutput>
