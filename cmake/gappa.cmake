# A rounding error proved by Gappa, bound to the code it is about. A proof,
# src/maths/<function>/<proof>.g, names its kernel's sources in lines
# "# source: <file>" (a file of its own folder, or common/<file>), and:
# - each line "# code: <text>" is a whole line of one of those sources
#   (without its indent):
#   every rounded operation the proof models, and the lines that decide
#   where it applies;
# - each @name@ in it stands for the value of the constant name that those
#   sources declare (constexpr <type> name = <value>;), put in before Gappa
#   runs (komplex_kodbol): the threshold or bound the code relies on is the
#   very one that the proof takes as a hypothesis or proves as its goal, so
#   that neither can move without the other (@name.hi@ and @name.lo@: a
#   double-double's parts); a numeric constant that a pinned line uses must
#   be taken so, and no value of the code's is restated under another name;
# - every bound in its proposition is such an @name@, a number of a line it
#   pins, or one of the format's own (formatum_szamai below).
# Gappa must prove every goal. A proof already proved in this build tree,
# byte for byte after the constants are put in, by the same Gappa, is not
# proved again.
# The filled-in proof and its stamp go to <build tree>/gappa.
# Usage: cmake -DGAPPA=<gappa> -DFORRAS=<source tree> -DKIMENET=<build tree> -DMAPPA=<function>
#          -DBIZONYITAS=<proof> -P gappa.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ellenorzes.cmake)
komplex_kimeneti_mappa(kimenet_mappa)
set(mappa ${FORRAS}/src/maths/${MAPPA})
file(READ ${mappa}/${BIZONYITAS}.g bizonyitas)
set(hibak_lista "")

file(STRINGS ${mappa}/${BIZONYITAS}.g forras_sorok REGEX "^# source: ")
set(kod "")
foreach(sor IN LISTS forras_sorok)
  string(REGEX REPLACE "^# source: " "" fajl "${sor}")
  if(fajl MATCHES "/")
    set(ut ${FORRAS}/src/maths/${fajl})
  else()
    set(ut ${mappa}/${fajl})
  endif()
  if(NOT EXISTS ${ut})
    list(APPEND hibak_lista "${BIZONYITAS}.g names source ${fajl}, which is not in src/maths/${MAPPA} or src/maths")
    continue()
  endif()
  file(READ ${ut} egy)
  string(APPEND kod "${egy}")
endforeach()
if(NOT forras_sorok)
  list(APPEND hibak_lista "${BIZONYITAS}.g names no source (# source: <file>)")
endif()

file(STRINGS ${mappa}/${BIZONYITAS}.g kod_sorok REGEX "^# code: ")
if(NOT kod_sorok)
  list(APPEND hibak_lista "${BIZONYITAS}.g names no line of the code it proves")
endif()
# The sources' lines, each without its indent and trailing blanks, between
# line breaks: a pin must be one of them whole, not a part of one.
string(REGEX REPLACE "[ \t]*\n[ \t]*" "\n" kod_sorai "\n${kod}\n")
foreach(sor IN LISTS kod_sorok)
  string(REGEX REPLACE "^# code: " "" sor "${sor}")
  string(STRIP "${sor}" sor)
  string(FIND "${kod_sorai}" "\n${sor}\n" hol)
  if(hol EQUAL -1)
    list(APPEND hibak_lista "${BIZONYITAS}.g's sources do not hold \"${sor}\" as a whole line")
  endif()
endforeach()

# A numeric constant of the sources that a pinned line uses is one the proof
# must take from the code, so that the two cannot differ: in its statements,
# not in a comment.
string(REGEX REPLACE "(^|\n)#[^\n]*" "" allitasok "${bizonyitas}")
foreach(sor IN LISTS kod_sorok)
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" nevek "${sor}")
  foreach(nev IN LISTS nevek)
    if(kod MATCHES "constexpr [^=;(]* ${nev} = -?[0-9][0-9a-fA-FxXp.+-]*[uUlL]*;"
       AND NOT allitasok MATCHES "@[^@ \n]*${nev}[^@ \n]*@")
      list(APPEND hibak_lista "${BIZONYITAS}.g pins a line that uses ${nev}, but does not take ${nev} from the code (@${nev}@)")
    endif()
  endforeach()
endforeach()

# Nor do the proof's comments restate a constant's value, which would stay
# behind when the constant moves: they name it. (Values of three characters
# or fewer are too common to tell, but for integers of three digits.)
string(REGEX MATCHALL "(^|\n)#[^\n]*" megjegyzesek "${bizonyitas}")
string(REGEX REPLACE "(^|\n)# (source|code|splits):[^\n]*" "" megjegyzesek "${megjegyzesek}")
string(REGEX MATCHALL "constexpr [^=;(]* [A-Za-z_][A-Za-z0-9_]* = -?[0-9][0-9a-fA-FxXp.+-]*" allandok "${kod}")
set(kod_ertekei "")
foreach(allando IN LISTS allandok)
  string(REGEX REPLACE "^constexpr [^=;(]* ([A-Za-z_][A-Za-z0-9_]*) = -?([0-9][0-9a-fA-FxXp.+-]*)$" "\\1;\\2" par "${allando}")
  list(GET par 0 nev)
  list(GET par 1 ertek)
  if(ertek MATCHES "^0x")
    list(APPEND kod_ertekei "${ertek}=${nev}")  # for the definitions, below
  endif()
  string(LENGTH "${ertek}" hossz)
  if(hossz LESS 4 AND NOT ertek MATCHES "^[0-9][0-9][0-9]$")
    continue()
  endif()
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" minta "${ertek}")
  if(megjegyzesek MATCHES "(^|[^0-9a-fA-Fx.^/])${minta}([^0-9a-fA-F]|$)")
    list(APPEND hibak_lista "${BIZONYITAS}.g's comments restate ${nev}'s value ${ertek}: name ${nev} instead")
  endif()
endforeach()

# A constant of the sources is never restated in a proof as a number of its
# own ("p1 = 0x1.921fb54p-7;"): the proof takes it ("p1 = @p1@;"); nor is
# its value, or a double-double's part, under a name of the proof's own
# ("ph = 0x1.921fb54442d18p+0;" for the code's pifel_dd.hi). Hexadecimal
# values only for that: a decimal one such as 0.5 is anyone's.
string(REGEX MATCHALL "constexpr [^=;(]* [A-Za-z_][A-Za-z0-9_]* = {[^,;}]+, [^,;}]+}" parok "${kod}")
foreach(allando IN LISTS parok)
  string(REGEX REPLACE "^.* ([A-Za-z_][A-Za-z0-9_]*) = {-?([^,]+), -?([^}]+)}$" "\\2=\\1.hi;\\3=\\1.lo" par "${allando}")
  list(APPEND kod_ertekei ${par})
endforeach()
string(REGEX MATCHALL "(^|\n)[A-Za-z_][A-Za-z0-9_]* = -?[0-9][0-9a-fA-FxXp.+-]* *;" definiciok "${allitasok}")
string(REPLACE ";" "" definiciok "${definiciok}")  # each ends with one: one item each
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]* = -?[0-9][0-9a-fA-FxXp.+-]*" definiciok "${definiciok}")
foreach(definicio IN LISTS definiciok)
  string(REGEX REPLACE " = .*$" "" nev "${definicio}")
  string(REGEX REPLACE "^.* = -?" "" ertek "${definicio}")
  if(kod MATCHES "constexpr [^=;(]* ${nev} = -?[0-9]")
    list(APPEND hibak_lista "${BIZONYITAS}.g restates the code's ${nev} as a number, which it must take: ${nev} = @${nev}@")
    continue()
  endif()
  foreach(par IN LISTS kod_ertekei)
    if(par MATCHES "^(.*)=([^=]*)$" AND CMAKE_MATCH_1 STREQUAL ertek)
      list(APPEND hibak_lista "${BIZONYITAS}.g restates the value of the code's ${CMAKE_MATCH_2} (${definicio}), which it must take: @${CMAKE_MATCH_2}@")
    endif()
  endforeach()
endforeach()

# Every bound of the proposition's intervals and comparisons is the code's:
# an @name@ (its exponent may be the format's, -@tures@b-53), a number of a
# line the proof pins, or one of the format's own, below. A number written
# out there instead (a goal loosened, a range narrowed, a constant restated)
# is refused.
# The format's: exact small numbers, for scaled ranges ([1, 2]), integer
# roundings (+-0.5) and exactness ([0, 0]); two units of a float in [1, 2];
# a unit, a half and a quarter unit of a double in [1, 2]; a double-double's
# unit and half unit there.
set(formatum_szamai 0 0.5 1 2 1b-22 1b-52 1b-53 1b-54 1b-105 1b-106)
# A number as both languages may write it, in one form: 0x1p-100 and
# 1b-100, 64.0 and 64.
function(komplex_szam_alakja szam kimenet)
  string(REGEX REPLACE "^0x1p\\+?(-?[0-9]+)$" "1b\\1" szam "${szam}")
  string(REGEX REPLACE "^([0-9]+)\\.0*$" "\\1" szam "${szam}")
  set(${kimenet} "${szam}" PARENT_SCOPE)
endfunction()
set(rogzitett_szamok "")
foreach(sor IN LISTS kod_sorok)
  string(REGEX MATCHALL "(0x[0-9a-fA-F.]+p[-+]?[0-9]+|[0-9]+\\.[0-9]*|[0-9]+)" szamok "${sor}")
  foreach(szam IN LISTS szamok)
    komplex_szam_alakja("${szam}" szam)
    list(APPEND rogzitett_szamok "${szam}")
  endforeach()
endforeach()
string(REGEX MATCH "{[^}]*}" allitas "${allitasok}")
string(REGEX MATCHALL "\\[[^]]*\\]|[<>]= *[^ /)}]+" hatarok "${allitas}")
foreach(hatar IN LISTS hatarok)
  string(REGEX REPLACE "^\\[|\\]$|^[<>]=" "" hatar "${hatar}")
  string(REPLACE "," ";" hatar "${hatar}")
  foreach(szam IN LISTS hatar)
    string(STRIP "${szam}" szam)
    string(REGEX REPLACE "^-" "" irva "${szam}")
    komplex_szam_alakja("${irva}" szam)
    if(szam MATCHES "^@[^@]+@(b-?[0-9]+)?$|^1b-?@[^@]+@$")
      continue()
    endif()
    if(NOT szam IN_LIST formatum_szamai AND NOT szam IN_LIST rogzitett_szamok)
      list(JOIN formatum_szamai ", " felsorolas)
      list(APPEND hibak_lista "${BIZONYITAS}.g writes the bound ${irva} as a number: take it from the code (@name@), or use one of the format's (${felsorolas})")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES hibak_lista)

komplex_kodbol(bizonyitas "${kod}" hibak_lista)
komplex_hibakkal_leall(hibak_lista)

set(kitoltott ${kimenet_mappa}/gappa/${BIZONYITAS}.g)
file(WRITE ${kitoltott} "${bizonyitas}")
# Gappa splits the ranges where the proof says so ($ hints). Left to choose
# splits of its own, it spends minutes on a proof that does not hold before
# it says so; so only a proof that needs them (a line "# splits: automatic")
# gets them, and every proof runs under a time limit far above what one that
# holds takes (seconds).
set(kapcsolok -Eno-auto-dichotomy)
if(bizonyitas MATCHES "(^|\n)# splits: automatic")
  set(kapcsolok "")
endif()
set(idokorlat 60)
execute_process(COMMAND ${GAPPA} --version OUTPUT_VARIABLE verzio ERROR_VARIABLE verzio)
string(SHA256 lenyomat "${verzio}${kapcsolok}${bizonyitas}")
set(belyeg ${kimenet_mappa}/gappa/${BIZONYITAS}.bizonyitott)
if(EXISTS ${belyeg})
  file(READ ${belyeg} regi)
  if(regi STREQUAL lenyomat)
    message("${BIZONYITAS}.g: proved before, byte for byte, by the same Gappa")
    return()
  endif()
endif()
file(REMOVE ${belyeg})

# Runs Gappa on the filled-in proof szoveg, written to fajl; fails naming
# what (mi) it did not prove, each goal Gappa could not reach beside the best
# bound it found.
function(komplex_gappa szoveg fajl mi)
  file(WRITE ${fajl} "${szoveg}")
  execute_process(COMMAND ${GAPPA} ${kapcsolok} ${fajl} TIMEOUT ${idokorlat}
    OUTPUT_VARIABLE kimenet ERROR_VARIABLE hibak RESULT_VARIABLE allapot)
  # Gappa warns about divisors it assumes non-zero (each is, by a
  # hypothesis) and rewritings it did not need, and its bisections'
  # iteration limits; the rest is shown.
  string(REGEX REPLACE "Warning: the expression [^\n]* has been assumed to be nonzero[^\n]*\n" "" hibak "${hibak}")
  string(REPLACE "Warning: maximum number of iterations reached.\n" "" hibak "${hibak}")
  message("${kimenet}${hibak}")
  if(NOT allapot MATCHES "^[0-9]+$")
    message(FATAL_ERROR "Gappa did not prove ${mi} within ${idokorlat} s (${allapot})")
  endif()
  string(REGEX MATCHALL "BND\\(([^\n]*)\\), best: \\[[^]\n]*\\]" legjobbak "${hibak}")
  set(celok "")
  foreach(legjobb IN LISTS legjobbak)
    string(REGEX REPLACE "^BND\\((.*)\\), best: (\\[.*\\])$" "\\1" kifejezes "${legjobb}")
    string(REGEX REPLACE "^BND\\((.*)\\), best: (\\[.*\\])$" "\\2" korlat "${legjobb}")
    # Every goal on that expression (one may stand under an implication).
    string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" minta "${kifejezes}")
    string(REGEX MATCHALL "${minta} in \\[[^]]*\\]" talalatok "${szoveg}")
    set(cel "")
    foreach(talalat IN LISTS talalatok)
      string(REGEX REPLACE "^.* in " "" talalat "${talalat}")
      list(APPEND cel "${talalat}")
    endforeach()
    list(JOIN cel " or " cel)
    if(cel STREQUAL "")
      set(cel "?")
    endif()
    string(APPEND celok "\n  ${kifejezes}: the goal ${cel}, Gappa's best ${korlat}")
  endforeach()
  # A bisection that fails on a part of its range is only a warning, and
  # the status may still be 0.
  if(NOT allapot EQUAL 0 OR hibak MATCHES "cannot be proved|not satisfied")
    message(FATAL_ERROR "Gappa did not prove ${mi} (status ${allapot})${celok}")
  endif()
endfunction()

# A proof over many cells of an integer j may ask "# first pass: j in 8":
# Gappa proves its first 8 cells, then the rest, so that a fault that shows
# in the first cells, as most do, is reported in seconds rather than after
# every cell has failed (a failing cell costs Gappa many times what a
# proved one does). Both passes together are the whole proof.
if(bizonyitas MATCHES "(^|\n)# first pass: ([A-Za-z_][A-Za-z0-9_]*) in ([0-9]+)")
  set(valtozo ${CMAKE_MATCH_2})
  set(elso_darab ${CMAKE_MATCH_3})
  string(REGEX MATCH " ${valtozo} in \\[(-?[0-9]+), (-?[0-9]+)\\]" tartomany "${bizonyitas}")
  set(also "${CMAKE_MATCH_1}")
  set(felso "${CMAKE_MATCH_2}")
  string(REGEX MATCH "\\$ ${valtozo} in [0-9]+;" felosztas "${bizonyitas}")
  if(NOT tartomany OR NOT felosztas)
    message(FATAL_ERROR "${BIZONYITAS}.g asks for a first pass over ${valtozo}, but has no range \"${valtozo} in [a, b]\" of integers and split \"$ ${valtozo} in N;\"")
  endif()
  math(EXPR elso_felso "${also} + ${elso_darab} - 1")
  if(NOT elso_felso LESS felso)
    message(FATAL_ERROR "${BIZONYITAS}.g's first pass (${elso_darab} cells of ${valtozo}) is not less than its range [${also}, ${felso}]")
  endif()
  math(EXPR tobbi_also "${elso_felso} + 1")
  # The proof before and after its range (the first), and on the cells
  # [a, b] alone, its range and its split made theirs, in kimenet.
  string(FIND "${bizonyitas}" "${tartomany}" hol)
  string(SUBSTRING "${bizonyitas}" 0 ${hol} eleje)
  string(LENGTH "${tartomany}" hossz)
  math(EXPR hol "${hol} + ${hossz}")
  string(SUBSTRING "${bizonyitas}" ${hol} -1 vege)
  function(komplex_cellak a b kimenet)
    math(EXPR darab "${b} - ${a} + 1")
    string(REPLACE "${felosztas}" "$ ${valtozo} in ${darab};" szoveg "${eleje} ${valtozo} in [${a}, ${b}]${vege}")
    set(${kimenet} "${szoveg}" PARENT_SCOPE)
  endfunction()
  komplex_cellak(${also} ${elso_felso} elso)
  komplex_gappa("${elso}" ${kimenet_mappa}/gappa/${BIZONYITAS}.elso.g
                "${BIZONYITAS}.g's first pass, ${valtozo} in [${also}, ${elso_felso}]")
  komplex_cellak(${tobbi_also} ${felso} tobbi)
  komplex_gappa("${tobbi}" ${kimenet_mappa}/gappa/${BIZONYITAS}.tobbi.g
                "${BIZONYITAS}.g's other cells, ${valtozo} in [${tobbi_also}, ${felso}]")
else()
  komplex_gappa("${bizonyitas}" ${kitoltott} "${BIZONYITAS}.g")
endif()
file(WRITE ${belyeg} "${lenyomat}")
