<!--- Fetching an RSS feed with cfhttp, then reading it with XmlParse and XmlSearch. --->
<!--- Set feedURL to the address of a real RSS 2.0 feed that your server can reach. --->
<cfset feedURL = "http://www.example.com/news/rss.xml">

<!--- getAsBinary="yes" keeps the feed's bytes, so that the page decodes them in the feed's own charset. --->
<cfhttp url="#feedURL#" method="get" timeout="15" throwOnError="no" getAsBinary="yes">

<cfif NOT Find("200", cfhttp.statusCode)>
  <cfoutput><p>The feed could not be loaded (#HTMLEditFormat(cfhttp.statusCode)#).</p></cfoutput>
<cfelse>
  <cftry>
    <!--- fileContent.toString() would decode with the server's default charset, not the feed's. --->
    <!--- CharsetEncode uses the charset the response names, or UTF-8, the default of XML. --->
    <cfset feedCharset = "utf-8">
    <cfif Len(cfhttp.charSet)>
      <cfset feedCharset = cfhttp.charSet>
    </cfif>
    <!--- XmlParse turns that text into an XML document object. --->
    <cfset feed = XmlParse(CharsetEncode(cfhttp.fileContent, feedCharset))>

    <!--- XmlSearch takes an XPath expression and returns an array of matching nodes. --->
    <cfset items = XmlSearch(feed, "/rss/channel/item")>
    <cfset channelTitle = feed.rss.channel.title.XmlText>

    <cfoutput>
      <h2>#HTMLEditFormat(channelTitle)#</h2>
      <p>The feed has #ArrayLen(items)# items. The first five:</p>
      <ul>
      <cfloop index="i" from="1" to="#Min(5, ArrayLen(items))#">
        <cfset item = items[i]>
        <cfset link = Trim(item.link.XmlText)>
        <li>
          <!--- A feed is outside input: only http and https addresses become links, --->
          <!--- so a javascript: link is shown as text and never runs. --->
          <cfif REFindNoCase("^https?://", link)>
            <a href="#HTMLEditFormat(link)#">#HTMLEditFormat(item.title.XmlText)#</a>
          <cfelse>
            #HTMLEditFormat(item.title.XmlText)# (#HTMLEditFormat(link)#)
          </cfif>
          <cfif StructKeyExists(item, "pubDate")>
            <br><small>#HTMLEditFormat(item.pubDate.XmlText)#</small>
          </cfif>
        </li>
      </cfloop>
      </ul>
    </cfoutput>

    <cfcatch type="any">
      <!--- The details go to the log; the visitor gets a short sentence. --->
      <cflog file="feeds" type="error" text="Feed #feedURL#: #cfcatch.message# #cfcatch.detail#">
      <p>The feed could not be read just now.</p>
    </cfcatch>
  </cftry>
</cfif>
