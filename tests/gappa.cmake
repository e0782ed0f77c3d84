# A rounding error proved by Gappa: runs src/<proof>.g, which must prove every
# goal, and checks that the code's rounding test uses the threshold the proof
# proves (m_le = 1 - 2^-N in the proof, d * (1.0 - 0x1p-N) and
# d * (1.0 + 0x1p-N) in src/<source>.cpp).
# Usage: cmake -DGAPPA=<gappa> -DFORRAS=<source tree> -DBIZONYITAS=<proof> -DKOD=<source> -P gappa.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${GAPPA} ${FORRAS}/src/${BIZONYITAS}.g
  OUTPUT_VARIABLE kimenet ERROR_VARIABLE hibak RESULT_VARIABLE allapot)
# Gappa warns about divisors it assumes non-zero (each is, by a hypothesis)
# and rewritings it did not need; anything else is reported.
string(REGEX REPLACE "Warning: the expression [^\n]* has been assumed to be nonzero[^\n]*\n" "" hibak "${hibak}")
message("${kimenet}${hibak}")
if(NOT allapot EQUAL 0)
  message(FATAL_ERROR "Gappa did not prove ${BIZONYITAS}.g (status ${allapot})")
endif()
file(READ ${FORRAS}/src/${BIZONYITAS}.g bizonyitas)
if(NOT bizonyitas MATCHES "m_le = 1 - 1b-([0-9]+);")
  message(FATAL_ERROR "${BIZONYITAS}.g names no threshold m_le")
endif()
set(n ${CMAKE_MATCH_1})
if(NOT bizonyitas MATCHES "m_ge = 1 \\+ 1b-${n};")
  message(FATAL_ERROR "${BIZONYITAS}.g: m_ge is not 1 + 2^-${n}")
endif()
file(READ ${FORRAS}/src/${KOD}.cpp kod)
foreach(also_felso IN ITEMS - +)
  string(FIND "${kod}" "d * (1.0 ${also_felso} 0x1p-${n})" hol)
  if(hol EQUAL -1)
    message(FATAL_ERROR "src/${KOD}.cpp's rounding test is not d * (1.0 ${also_felso} 0x1p-${n}), which ${BIZONYITAS}.g proves")
  endif()
endforeach()
