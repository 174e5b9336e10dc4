# Runs CFLint once over a folder of .cfm files and fails on any finding.
#   cmake -DJAVA=... -DJAR=... -DCONFIG=... -DFOLDER=... [-DEXPECT=file:CODE,...] -P lint.cmake
# With EXPECT the findings must be exactly those (file name and rule), so the
# fixtures prove that a fault of each kind is caught.
foreach(var JAVA JAR CONFIG FOLDER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "samplelint: ${var} is not set")
  endif()
endforeach()
if(NOT EXISTS "${JAR}")
  message(FATAL_ERROR "samplelint: ${JAR} is missing; build the cflint target")
endif()

file(GLOB_RECURSE pages RELATIVE "${FOLDER}" "${FOLDER}/*.cfm")
list(LENGTH pages expected_files)

# The jar is called directly: the npm wrapper joins its arguments with spaces
# (the library's folder names have spaces) and always exits with 0.
execute_process(
  COMMAND "${JAVA}" -Dfile.encoding=UTF-8 -jar "${JAR}" -folder "${FOLDER}" -configfile "${CONFIG}"
          -extensions .cfm -e -q -json -stdout
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE report
  ERROR_VARIABLE errors)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "samplelint: CFLint failed (${rc}):\n${errors}")
endif()

string(JSON count ERROR_VARIABLE json_error LENGTH "${report}" issues)
if(json_error)
  message(FATAL_ERROR "samplelint: no JSON report from CFLint (${json_error}):\n${report}\n${errors}")
endif()
string(JSON scanned GET "${report}" counts totalFiles)
if(NOT scanned EQUAL expected_files)
  message(FATAL_ERROR "samplelint: CFLint read ${scanned} of the ${expected_files} pages")
endif()

set(findings "")
set(found "")
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON code GET "${report}" issues ${i} id)
    string(JSON places LENGTH "${report}" issues ${i} locations)
    math(EXPR last_place "${places} - 1")
    foreach(j RANGE ${last_place})
      string(JSON file GET "${report}" issues ${i} locations ${j} file)
      string(JSON line GET "${report}" issues ${i} locations ${j} line)
      string(JSON text GET "${report}" issues ${i} locations ${j} message)
      file(RELATIVE_PATH relative "${FOLDER}" "${file}")
      string(APPEND findings "${relative}:${line}: ${code}: ${text}\n")
      list(APPEND found "${relative}:${code}")
    endforeach()
  endforeach()
endif()

if(DEFINED EXPECT)
  list(REMOVE_DUPLICATES found)
  list(SORT found)
  string(REPLACE "," ";" wanted "${EXPECT}")
  list(SORT wanted)
  if(NOT found STREQUAL wanted)
    message(FATAL_ERROR "samplelint: expected ${wanted}\nbut found:\n${findings}")
  endif()
  message(STATUS "samplelint: the fixtures give exactly the expected findings:\n${findings}")
elseif(count GREATER 0)
  message(FATAL_ERROR "samplelint: ${count} finding(s) in ${FOLDER}:\n${findings}")
else()
  message(STATUS "samplelint: ${scanned} pages, no findings")
endif()
