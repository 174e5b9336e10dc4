<!--- Fetching an RSS feed with cfhttp, then reading it with XmlParse and XmlSearch. --->
<!--- Set feedURL to the address of a real RSS 2.0 feed that your server can reach. --->
<cfset feedURL = "http://www.example.com/news/rss.xml">

<cfhttp url="#feedURL#" method="get" timeout="15" throwOnError="no">

<cfif NOT Find("200", cfhttp.statusCode)>
  <cfoutput><p>The feed could not be loaded (#HTMLEditFormat(cfhttp.statusCode)#).</p></cfoutput>
<cfelse>
  <cftry>
    <!--- For XML content types fileContent is a Java byte stream, not text; toString() gives the text either way. --->
    <!--- XmlParse turns that text into an XML document object. --->
    <cfset feed = XmlParse(cfhttp.fileContent.toString())>

    <!--- XmlSearch takes an XPath expression and returns an array of matching nodes. --->
    <cfset items = XmlSearch(feed, "/rss/channel/item")>
    <cfset channelTitle = feed.rss.channel.title.XmlText>

    <cfoutput>
      <h2>#HTMLEditFormat(channelTitle)#</h2>
      <p>The feed has #ArrayLen(items)# items. The first five:</p>
      <ul>
      <cfloop index="i" from="1" to="#Min(5, ArrayLen(items))#">
        <cfset item = items[i]>
        <li>
          <a href="#HTMLEditFormat(item.link.XmlText)#">#HTMLEditFormat(item.title.XmlText)#</a>
          <cfif StructKeyExists(item, "pubDate")>
            <br><small>#HTMLEditFormat(item.pubDate.XmlText)#</small>
          </cfif>
        </li>
      </cfloop>
      </ul>
    </cfoutput>

    <cfcatch type="any">
      <cfoutput><p>The feed is not valid RSS: #HTMLEditFormat(cfcatch.message)#</p></cfoutput>
    </cfcatch>
  </cftry>
</cfif>
