<!--- ParseDateTime reads a US-style date-time string, or with "pop" a mail header date, into a date-time value. --->
<cfset usText = "July 4, 2005 6:45 PM">
<cfset mailText = "Mon, 04 Jul 2005 18:45:00 +0200">
<cfset fromUs = ParseDateTime(usText)>
<cfset fromMail = ParseDateTime(mailText, "pop")>

<cfoutput>
<p>#usText# becomes #DateFormat(fromUs, "yyyy-mm-dd")# #TimeFormat(fromUs, "HH:mm")#</p>
<p>#mailText# becomes #DateFormat(fromMail, "yyyy-mm-dd")# #TimeFormat(fromMail, "HH:mm")# (converted to UTC)</p>
</cfoutput>
