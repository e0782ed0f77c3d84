# A rounding error proved by Gappa: runs src/maths/<function>/<proof>.g,
# which must prove every goal, and checks that the kernel it sits beside
# holds what the proof is about: each line "# code: <text>" of the proof,
# verbatim, in a source of the proof's own folder or of the shared one,
# src/maths/common (the threshold or window that the code's rounding test
# uses).
# Usage: cmake -DGAPPA=<gappa> -DFORRAS=<source tree> -DMAPPA=<function> -DBIZONYITAS=<proof> -P gappa.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ellenorzes.cmake)
execute_process(COMMAND ${GAPPA} ${FORRAS}/src/maths/${MAPPA}/${BIZONYITAS}.g
  OUTPUT_VARIABLE kimenet ERROR_VARIABLE hibak RESULT_VARIABLE allapot)
# Gappa warns about divisors it assumes non-zero (each is, by a hypothesis)
# and rewritings it did not need, and its bisections' iteration limits; the
# rest is shown.
string(REGEX REPLACE "Warning: the expression [^\n]* has been assumed to be nonzero[^\n]*\n" "" hibak "${hibak}")
string(REPLACE "Warning: maximum number of iterations reached.\n" "" hibak "${hibak}")
message("${kimenet}${hibak}")
# A bisection that fails on a part of its range is only a warning, and the
# status may still be 0.
if(NOT allapot EQUAL 0 OR hibak MATCHES "cannot be proved")
  message(FATAL_ERROR "Gappa did not prove ${BIZONYITAS}.g (status ${allapot})")
endif()
file(STRINGS ${FORRAS}/src/maths/${MAPPA}/${BIZONYITAS}.g kod_sorok REGEX "^# code: ")
if(NOT kod_sorok)
  message(FATAL_ERROR "${BIZONYITAS}.g names no line of the code it proves")
endif()
komplex_forrasok(kod ${FORRAS}/src/maths/${MAPPA} ${FORRAS}/src/maths/common)
foreach(sor IN LISTS kod_sorok)
  string(REGEX REPLACE "^# code: " "" sor "${sor}")
  string(FIND "${kod}" "${sor}" hol)
  if(hol EQUAL -1)
    message(FATAL_ERROR "no source in src/maths/${MAPPA} or common holds \"${sor}\", which ${BIZONYITAS}.g proves")
  endif()
endforeach()
