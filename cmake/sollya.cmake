# The maths' constants and bounds, as Sollya produces and certifies them:
# runs src/maths/<function>/<name>.sollya, fails on a bound above its claim,
# on a constant that no source of the script's own folder or of
# src/maths/common declares exactly as the script prints it, and on a
# table's row (a line indented by four spaces) that those sources do not
# hold verbatim after the row before it.
# The filled-in script goes to <build tree>/sollya.
# Usage: cmake -DSOLLYA=<sollya> -DFORRAS=<source tree> -DKIMENET=<build tree> -DMAPPA=<function>
#          -DNEV=<name> -P sollya.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ellenorzes.cmake)
komplex_kimeneti_mappa(kimenet_mappa)
# The code's constants that the script takes (@name@, komplex_kodbol): the
# intervals it certifies on and the claims that the proofs take as
# hypotheses, one number each for both.
komplex_forrasok(forras ${FORRAS}/src/maths/${MAPPA} ${FORRAS}/src/maths/common)
file(READ ${FORRAS}/src/maths/${MAPPA}/${NEV}.sollya szkript)
set(hiba "")
# Each claim (the last argument of a bound's call, korlat, meret or szam) is
# the code's, @name@, or the format's own (2^-53, a double's half unit, as
# -53): a claim written out as a number could be looser than the constant
# a proof takes, or drift from it.
string(REPLACE ";" "<pv>" sorok "${szkript}")  # a list's separator, and Sollya's
string(REGEX MATCHALL "(^|\n)(korlat|meret|szam)\\([^\n]*\\)<pv>" hivasok "${sorok}")
foreach(hivas IN LISTS hivasok)
  string(REGEX REPLACE "^.*, *([^,]+)\\)<pv>$" "\\1" allitas "${hivas}")
  string(STRIP "${allitas}" allitas)
  if(NOT allitas MATCHES "^@[A-Za-z0-9_]+@$" AND NOT allitas STREQUAL "-53")
    string(STRIP "${hivas}" hivas)
    string(REPLACE "<pv>" "" hivas "${hivas}")
    list(APPEND hiba "${NEV}.sollya claims ${allitas} as a number: take it from the code (@name@): ${hivas}")
  endif()
endforeach()
komplex_kodbol(szkript "${forras}" hiba)
komplex_hibakkal_leall(hiba)
set(kitoltott ${kimenet_mappa}/sollya/${NEV}.sollya)
file(WRITE ${kitoltott} "${szkript}")
execute_process(COMMAND ${SOLLYA} ${kitoltott}
  OUTPUT_VARIABLE kimenet ERROR_VARIABLE hibak RESULT_VARIABLE allapot)
if(NOT allapot EQUAL 0 OR NOT hibak STREQUAL "")
  message(FATAL_ERROR "sollya ${NEV}.sollya failed (${allapot}):\n${hibak}${kimenet}")
endif()
message("${kimenet}")
string(REPLACE "\n" ";" sorok "${kimenet}")
set(hiba "")
set(korlatok 0)
set(tabla_hatra "${forras}")
set(sorszam 0)
foreach(sor IN LISTS sorok)
  # Sollya writes 0x1p0 where C++'s %a writes 0x1p+0.
  string(REGEX REPLACE "(0x[0-9a-f.]+)p([0-9])" "\\1p+\\2" sor "${sor}")
  if(sor MATCHES "^FAIL ")
    list(APPEND hiba "a bound above its claim: ${sor}")
  elseif(sor MATCHES "^bound ")
    math(EXPR korlatok "${korlatok} + 1")
  elseif(sor MATCHES "^constexpr ")
    string(FIND "${forras}" "${sor}" hol)
    if(hol EQUAL -1)
      list(APPEND hiba "no source in src/maths/${MAPPA} or common declares: ${sor}")
    endif()
  elseif(sor MATCHES "^    {")
    # A table's rows, each at its index: each row Sollya prints stands in
    # the sources after the one before it, so that two rows swapped fail.
    string(FIND "${tabla_hatra}" "${sor}" hol)
    if(hol EQUAL -1)
      list(APPEND hiba "the table's row ${sorszam} is not in src/maths/${MAPPA} after the row before it: ${sor}")
    else()
      string(LENGTH "${sor}" hossz)
      math(EXPR hol "${hol} + ${hossz}")
      string(SUBSTRING "${tabla_hatra}" ${hol} -1 tabla_hatra)
    endif()
    math(EXPR sorszam "${sorszam} + 1")
  elseif(NOT sor STREQUAL "")
    list(APPEND hiba "unexpected output: ${sor}")
  endif()
endforeach()
if(korlatok EQUAL 0)
  list(APPEND hiba "no bound was certified")
endif()
komplex_hibakkal_leall(hiba)
