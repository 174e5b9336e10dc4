<!--- cfslider shows a slider control, a Java applet, inside cfform for choosing a number in a range. --->
<cfif IsDefined("form.volume")>
  <cfoutput><p>Volume set to #HTMLEditFormat(form.volume)#.</p></cfoutput>
</cfif>

<cfform name="sliderForm">
  <p>Drag the slider, then press Set.</p>
  <cfslider name="volume" range="0,100" scale="5" value="50"
    label="Volume " height="40" width="300">
  <cfinput type="submit" name="setVolume" value="Set" />
</cfform>
