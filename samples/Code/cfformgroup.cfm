<!--- cfformgroup groups the controls of a Flash or XML cfform and lays them out, for example as tabs or in a row. --->
<cfif IsDefined("form.save")>
  <cfoutput><p>Saved: #HTMLEditFormat(form.firstName)# #HTMLEditFormat(form.lastName)#, #HTMLEditFormat(form.email)#</p></cfoutput>
</cfif>

<cfform name="profileForm" format="flash" width="420" height="260">
  <cfformgroup type="tabnavigator">
    <cfformgroup type="page" label="Name">
      <cfinput type="text" name="firstName" label="First name" />
      <cfinput type="text" name="lastName" label="Last name" />
    </cfformgroup>
    <cfformgroup type="page" label="Contact">
      <cfinput type="text" name="email" label="E-mail" validate="email" />
      <cfformgroup type="horizontal" label="Phone">
        <cfinput type="text" name="areaCode" />
        <cfinput type="text" name="phone" />
      </cfformgroup>
    </cfformgroup>
  </cfformgroup>
  <cfinput type="submit" name="save" value="Save" />
</cfform>
