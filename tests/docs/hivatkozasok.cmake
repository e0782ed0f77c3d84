# What the README and HACKING.md say about the tree holds:
# - every path they name (src/komp.* as a pattern) exists, and every file in
#   src/ is named by the layout of each;
# - every file that spells out a text of src/feliratok.h is in a place that
#   HACKING.md's section on texts names (a file, or its folder).
# Usage: cmake -DFORRAS=<source tree> -P hivatkozasok.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ellenorzes.cmake)
set(hibak "")
set(mappak src tests bench fuzz docs cmake scripts web)
list(JOIN mappak "|" mappa_minta)

foreach(dokumentum IN ITEMS README.md HACKING.md)
  file(READ ${FORRAS}/${dokumentum} szoveg)
  string(REGEX MATCHALL "(^|[ `(\n])(${mappa_minta})/[A-Za-z0-9_.*<>/-]*[A-Za-z0-9_*]" utak "${szoveg}")
  set(lefedett "")
  foreach(ut IN LISTS utak)
    string(REGEX REPLACE "^[ `(\n]" "" ut "${ut}")
    if(ut MATCHES "<")  # a placeholder such as fuzz/regression/<target>
      continue()
    endif()
    # bench/komplex_bench: an executable, named after its source
    file(GLOB talalt LIST_DIRECTORIES true "${FORRAS}/${ut}" "${FORRAS}/${ut}.cpp")
    if(NOT talalt)
      list(APPEND hibak "${dokumentum} names ${ut}, which does not exist")
    endif()
    list(APPEND lefedett ${talalt})
  endforeach()
  file(GLOB forrasok ${FORRAS}/src/*)
  foreach(f IN LISTS forrasok)
    if(NOT f IN_LIST lefedett)
      file(RELATIVE_PATH nev ${FORRAS} ${f})
      list(APPEND hibak "${dokumentum}'s layout does not name ${nev}")
    endif()
  endforeach()
endforeach()

# The texts: every string literal of the dialogue and the hints in
# src/feliratok.h of 8 characters or more (the shorter ones, such as
# "Masik\n", are words of other texts too, and the reports' words are
# everyday English), looked for outside src/, whose comments may name them.
file(READ ${FORRAS}/src/feliratok.h feliratok)
string(REGEX REPLACE "// The reports.*" "" feliratok "${feliratok}")
string(REGEX MATCHALL "\"[^\"]+\"" literalok "${feliratok}")
set(szovegek "")
foreach(l IN LISTS literalok)
  string(REGEX REPLACE "^\"|\"$" "" l "${l}")
  string(REGEX REPLACE "\\\\n.*" "" l "${l}")  # the first line: as a test or a script spells it
  string(REPLACE "\\t" "" l "${l}")
  string(LENGTH "${l}" hossz)
  if(hossz GREATER_EQUAL 8)
    list(APPEND szovegek "${l}")
  endif()
endforeach()
file(READ ${FORRAS}/HACKING.md hacking)
string(REGEX MATCH "## Where a text lives[^#]*" helyek "${hacking}")
file(GLOB_RECURSE fajlok RELATIVE ${FORRAS} ${FORRAS}/tests/* ${FORRAS}/bench/*
     ${FORRAS}/fuzz/* ${FORRAS}/web/* ${FORRAS}/scripts/* ${FORRAS}/cmake/*)
list(FILTER fajlok EXCLUDE REGEX "node_modules/|/seeds/|/regression/|\\.png$|package-lock\\.json$")
foreach(f IN LISTS fajlok)
  file(READ ${FORRAS}/${f} tartalom)
  foreach(s IN LISTS szovegek)
    string(FIND "${tartalom}" "${s}" hol)
    if(hol EQUAL -1)
      continue()
    endif()
    # named as a file, or any folder above it as "folder/"
    string(FIND "${helyek}" "${f}" nevezett)
    get_filename_component(mappa ${f} DIRECTORY)
    while(nevezett EQUAL -1 AND mappa)
      if(helyek MATCHES "${mappa}/[^A-Za-z0-9_.]")
        set(nevezett 0)
      endif()
      get_filename_component(mappa ${mappa} DIRECTORY)
    endwhile()
    if(nevezett EQUAL -1)
      list(APPEND hibak "${f} spells out \"${s}\", and HACKING.md does not say so")
    endif()
    break()
  endforeach()
endforeach()

komplex_hibakkal_leall(hibak)
