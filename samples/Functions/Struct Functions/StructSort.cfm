<!--- StructSort returns an array of a structure's key names, ordered by the values stored under them. --->
<cfset scores = StructNew()>
<cfset scores["Ada"] = 88>
<cfset scores["Ben"] = 95>
<cfset scores["Cleo"] = 72>

<cfset ranking = StructSort(scores, "numeric", "desc")>

<!--- For a structure of structures, name the sub-key to sort on. --->
<cfset team = StructNew()>
<cfset team["t1"] = StructNew()>
<cfset team["t1"]["name"] = "Zoe">
<cfset team["t2"] = StructNew()>
<cfset team["t2"]["name"] = "Max">
<cfset byName = StructSort(team, "textnocase", "asc", "name")>

<cfoutput>
<p>Ranking:
<cfloop index="i" from="1" to="#ArrayLen(ranking)#">#i#. #ranking[i]# (#scores[ranking[i]]#) </cfloop></p>
<p>Team by name:
<cfloop index="i" from="1" to="#ArrayLen(byName)#">#team[byName[i]].name# </cfloop></p>
</cfoutput>
