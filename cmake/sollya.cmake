# The maths' constants and bounds, as Sollya produces and certifies them:
# runs src/maths/<function>/<name>.sollya, fails on a bound above its claim,
# and on a constant or a table's row (a line indented by four spaces) that no
# source of the script's own folder or of src/maths/common declares exactly
# as the script prints it.
# Usage: cmake -DSOLLYA=<sollya> -DFORRAS=<source tree> -DMAPPA=<function> -DNEV=<name> -P sollya.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ellenorzes.cmake)
execute_process(COMMAND ${SOLLYA} ${FORRAS}/src/maths/${MAPPA}/${NEV}.sollya
  OUTPUT_VARIABLE kimenet ERROR_VARIABLE hibak RESULT_VARIABLE allapot)
if(NOT allapot EQUAL 0 OR NOT hibak STREQUAL "")
  message(FATAL_ERROR "sollya ${NEV}.sollya failed (${allapot}):\n${hibak}${kimenet}")
endif()
message("${kimenet}")
komplex_forrasok(forras ${FORRAS}/src/maths/${MAPPA} ${FORRAS}/src/maths/common)
string(REPLACE "\n" ";" sorok "${kimenet}")
set(hiba "")
set(korlatok 0)
foreach(sor IN LISTS sorok)
  if(sor MATCHES "^FAIL ")
    list(APPEND hiba "a bound above its claim: ${sor}")
  elseif(sor MATCHES "^bound ")
    math(EXPR korlatok "${korlatok} + 1")
  elseif(sor MATCHES "^constexpr " OR sor MATCHES "^    {")
    # Sollya writes 0x1p0 where C++'s %a writes 0x1p+0.
    string(REGEX REPLACE "(0x[0-9a-f.]+)p([0-9])" "\\1p+\\2" sor "${sor}")
    string(FIND "${forras}" "${sor}" hol)
    if(hol EQUAL -1)
      list(APPEND hiba "no source in src/maths/${MAPPA} or common declares: ${sor}")
    endif()
  elseif(NOT sor STREQUAL "")
    list(APPEND hiba "unexpected output: ${sor}")
  endif()
endforeach()
if(korlatok EQUAL 0)
  list(APPEND hiba "no bound was certified")
endif()
komplex_hibakkal_leall(hiba)
