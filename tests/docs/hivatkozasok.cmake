# What the documents say about the tree holds:
# - every path that the README, HACKING.md, a document under docs/ or a
#   source's comment names (src/app/komp.* as a pattern) exists, and every
#   file under src/ is named by HACKING.md's layout;
# - a manual page is never shown from docs/, where its bug address is still
#   a placeholder (the build configures it);
# - every package that scripts/kellekek.sh installs is named by
#   docs/testing.md's list of what the tests need;
# - every file that spells out a text of src/app/feliratok.h is in a place
#   that HACKING.md's section on texts names (a file, or its folder).
# Usage: cmake -DFORRAS=<source tree> -P hivatkozasok.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ellenorzes.cmake)
set(hibak "")
set(mappak src tests bench fuzz docs cmake scripts web)
list(JOIN mappak "|" mappa_minta)

file(GLOB dokumentumok RELATIVE ${FORRAS} ${FORRAS}/docs/*.md)
# The sources and scripts name paths in their comments and usage lines too.
file(GLOB_RECURSE forrasfajlok RELATIVE ${FORRAS} ${FORRAS}/src/* ${FORRAS}/tests/* ${FORRAS}/bench/*
     ${FORRAS}/fuzz/* ${FORRAS}/cmake/* ${FORRAS}/scripts/* ${FORRAS}/web/* ${FORRAS}/.ci/*)
list(FILTER forrasfajlok EXCLUDE REGEX "node_modules/|/seeds/|/regression/|\\.png$|package-lock\\.json$")
foreach(dokumentum IN ITEMS README.md HACKING.md ${dokumentumok} ${forrasfajlok})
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
  if(dokumentum STREQUAL "HACKING.md")
    file(GLOB_RECURSE forrasok ${FORRAS}/src/*)
    foreach(f IN LISTS forrasok)
      if(NOT f IN_LIST lefedett)
        file(RELATIVE_PATH nev ${FORRAS} ${f})
        list(APPEND hibak "${dokumentum}'s layout does not name ${nev}")
      endif()
    endforeach()
  endif()
  string(REGEX MATCHALL "man -l [^ `]+" oldalak "${szoveg}")
  foreach(oldal IN LISTS oldalak)
    string(REGEX REPLACE "^man -l " "" ut "${oldal}")
    if(EXISTS ${FORRAS}/${ut})
      file(READ ${FORRAS}/${ut} tartalom)
      if(tartalom MATCHES "@KOMPLEX_[A-Z_]+@")
        list(APPEND hibak "${dokumentum} shows ${ut}, whose placeholders only the build fills in")
      endif()
    endif()
  endforeach()
endforeach()

# Each package of scripts/kellekek.sh (the first word of each line of its
# lists, between cat <<'LIST' and LIST), in backquotes in docs/testing.md.
file(STRINGS ${FORRAS}/scripts/kellekek.sh kellekek)
file(READ ${FORRAS}/docs/testing.md teszteles)
set(csomagok "")
set(listaban OFF)
foreach(sor IN LISTS kellekek)
  if(sor MATCHES "<<'LIST'$")
    set(listaban ON)
  elseif(sor STREQUAL "LIST")
    set(listaban OFF)
  elseif(listaban)
    string(REGEX REPLACE " .*" "" csomag "${sor}")
    list(APPEND csomagok ${csomag})
  endif()
endforeach()
if(NOT csomagok)
  list(APPEND hibak "no package list found in scripts/kellekek.sh")
endif()
foreach(csomag IN LISTS csomagok)
  string(FIND "${teszteles}" "`${csomag}`" hol)
  if(hol EQUAL -1)
    list(APPEND hibak "scripts/kellekek.sh installs ${csomag}, which docs/testing.md does not list")
  endif()
endforeach()

# The texts: every string literal of the dialogue and the hints in
# src/app/feliratok.h of 8 characters or more (the shorter ones, such as
# "Masik\n", are words of other texts too, and the reports' words are
# everyday English), looked for outside src/, whose comments may name them.
file(READ ${FORRAS}/src/app/feliratok.h feliratok)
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

# Every test that a document or a comment names as Suite.Name (or
# Prefix/Suite.Name) exists, for each suite that the tests declare; and every
# --parallel in a document says how many jobs, since make without a number
# starts as many as it can.
file(GLOB_RECURSE tesztforrasok ${FORRAS}/tests/*.cpp)
set(tesztek "")
set(csomagok "")
foreach(f IN LISTS tesztforrasok)
  file(STRINGS ${f} deklaraciok REGEX "^TEST(_P|_F)?\\([A-Za-z0-9]+, [A-Za-z0-9]+\\)")
  foreach(d IN LISTS deklaraciok)
    string(REGEX REPLACE "^TEST(_P|_F)?\\(([A-Za-z0-9]+), ([A-Za-z0-9]+)\\).*" "\\2;\\3" par "${d}")
    list(GET par 0 csomag)
    list(GET par 1 nev)
    list(APPEND tesztek "${csomag}.${nev}")
    list(APPEND csomagok "${csomag}")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES csomagok)
if(NOT tesztek)
  list(APPEND hibak "no test declared in tests/")
endif()
foreach(dokumentum IN ITEMS README.md HACKING.md ${dokumentumok} ${forrasfajlok})
  file(READ ${FORRAS}/${dokumentum} szoveg)
  string(REGEX MATCHALL "[A-Z][A-Za-z0-9]*\\.[A-Z][A-Za-z0-9]+" nevek "${szoveg}")
  foreach(teljes IN LISTS nevek)
    string(REGEX REPLACE "\\..*" "" csomag "${teljes}")
    if(csomag IN_LIST csomagok AND NOT teljes IN_LIST tesztek)
      list(APPEND hibak "${dokumentum} names the test ${teljes}, which does not exist")
    endif()
  endforeach()
  if(NOT dokumentum IN_LIST forrasfajlok AND szoveg MATCHES "--parallel( *[^ 0-9]|$)")
    list(APPEND hibak "${dokumentum} runs a build with --parallel and no number of jobs")
  endif()
endforeach()

komplex_hibakkal_leall(hibak)
