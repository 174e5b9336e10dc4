<!--- cfldap queries an LDAP directory server, or adds, changes and deletes its entries. --->
<!--- Set server and start to your own LDAP server and the branch of the directory to search. --->
<cfldap server="ldap.example.com" action="query" name="people"
  start="ou=People,dc=example,dc=com" scope="subtree"
  filter="(sn=Smith)" attributes="cn,mail" sort="cn" maxRows="20">

<!--- The directory's entries are outside data: escape them like any other. --->
<cfoutput>
<p>#people.recordCount# people found:</p>
<ul>
<cfloop query="people">
  <li>#HTMLEditFormat(people.cn)# - #HTMLEditFormat(people.mail)#</li>
</cfloop>
</ul>
</cfoutput>
