<!--- cfdocumentsection splits a cfdocument into sections, each starting a new page with its own header. --->
<cfdocument format="PDF">
  <cfdocumentsection>
    <cfdocumentitem type="header">
      <p style="font-size: 10px;">Part One: Introduction</p>
    </cfdocumentitem>
    <h1>Introduction</h1>
    <p>This part explains what the guide covers.</p>
  </cfdocumentsection>
  <cfdocumentsection marginTop="1.5">
    <cfdocumentitem type="header">
      <p style="font-size: 10px;">Part Two: Setup</p>
    </cfdocumentitem>
    <h1>Setup</h1>
    <p>This part lists the steps to install the product.</p>
  </cfdocumentsection>
</cfdocument>
