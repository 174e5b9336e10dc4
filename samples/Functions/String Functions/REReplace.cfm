<!--- REReplace replaces text that matches a case-sensitive regular expression, and can reuse matched groups through back-references. --->
<cfset usDate = "07/21/2005">
<cfset phone = "Call 555.123.4567 today">

<!--- \1, \2 and \3 refer to the groups in parentheses. --->
<cfset isoDate = REReplace(usDate, "([0-9]{2})/([0-9]{2})/([0-9]{4})", "\3-\1-\2")>
<cfset digitsOnly = REReplace(phone, "[^0-9]", "", "ALL")>

<cfoutput>
<p>#usDate# becomes #isoDate#</p>
<p>Digits in "#phone#": #digitsOnly#</p>
<p>Extra spaces collapsed: [#REReplace("too    many     spaces", " +", " ", "ALL")#]</p>
</cfoutput>
