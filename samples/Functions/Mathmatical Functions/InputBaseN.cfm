<!--- InputBaseN reads a string written in a base (radix) from 2 to 36 and returns its decimal value. --->
<cfoutput>
<p>Binary 1010 is #InputBaseN("1010", 2)#.</p>
<p>Octal 777 is #InputBaseN("777", 8)#.</p>
<p>Hex ff is #InputBaseN("ff", 16)#.</p>
<p>Base 36 z is #InputBaseN("z", 36)#.</p>
</cfoutput>
