<!--- GenerateSecretKey creates a random Base64 key for use with Encrypt and Decrypt and a JCE algorithm. --->
<!--- Make a key once, when you set the application up, and store it outside the web root: here in a settings --->
<!--- file, as an aesKey= line in its [crypto] section. Every request reads the same key back: a key made anew --->
<!--- on each request could never decrypt what an earlier one stored. Never show a key on a page. --->
<cfset settingsFile = ExpandPath("/") & "../settings/site.ini">
<cfset storedKey = GetProfileString(settingsFile, "crypto", "aesKey")>
<cfif NOT Len(storedKey)>
  <!--- Setup only: the first run makes the key and stores it in the settings file. --->
  <cfset storedKey = GenerateSecretKey("AES")>
  <cfset SetProfileString(settingsFile, "crypto", "aesKey", storedKey)>
</cfif>

<cfset cardNumber = "4111-1111-1111-1111">
<cfset locked = Encrypt(cardNumber, storedKey, "AES", "Base64")>

<cfoutput>
<p>The key is #Len(storedKey)# characters of Base64, kept in the settings file.</p>
<p>The card number is stored encrypted (#Len(locked)# characters); only its last four digits are shown: #Right(cardNumber, 4)#</p>
</cfoutput>
