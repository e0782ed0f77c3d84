# The groups and tiers check given a build whose tests have each fault it
# exists to refuse: it must fail and name each one, and pass the build
# without them.
# Usage: cmake -DCSOPORTOK=<csoportok.cmake> -DFORRAS=<source tree> -DMUNKA=<scratch folder> -P csoportok_elutasit.cmake
cmake_minimum_required(VERSION 3.25)

# A build tree whose CTest file holds the good test and the given ones.
function(fa tesztek)
  file(REMOVE_RECURSE ${MUNKA})
  file(WRITE ${MUNKA}/CTestTestfile.cmake "add_test(Konzol.Jo ${CMAKE_COMMAND} -E true)
set_tests_properties(Konzol.Jo PROPERTIES LABELS \"quick;unit\")
${tesztek}")
endfunction()
function(futtat kimenet allapot)
  execute_process(COMMAND ${CMAKE_COMMAND} -DFORRAS=${FORRAS} -DBUILD=${MUNKA} -P ${CSOPORTOK}
                  OUTPUT_VARIABLE ki ERROR_VARIABLE ki RESULT_VARIABLE rc)
  set(${kimenet} "${ki}" PARENT_SCOPE)
  set(${allapot} "${rc}" PARENT_SCOPE)
endfunction()

fa("")
futtat(ki rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the good build was refused:\n${ki}")
endif()

# Each fault: a test's name, its labels, and what the refusal must say.
set(hibak
  "KonzolX.Egy|quick,unit|test KonzolX.Egy belongs to no group"
  "Konzol.Masik|change,unit|test Konzol.Masik is in the change tier, but docs/testing.md puts its group unit in quick"
  "Konzol.Ketto|quick,change,unit|test Konzol.Ketto has 2 tier labels"
  "Konzol.Semmi||test Konzol.Semmi has 0 tier labels"
  "Konzol.Csoport|quick|test Konzol.Csoport has 0 group labels"
  "Konzol.Idegen|quick,unit,gyors|test Konzol.Idegen has the label gyors")
foreach(hiba IN LISTS hibak)
  string(REPLACE "|" ";" hiba "${hiba}")
  list(GET hiba 0 nev)
  list(GET hiba 1 cimkek)
  list(GET hiba 2 uzenet)
  string(REPLACE "," ";" cimkek "${cimkek}")
  set(teszt "add_test(${nev} ${CMAKE_COMMAND} -E true)\n")
  if(cimkek)
    string(APPEND teszt "set_tests_properties(${nev} PROPERTIES LABELS \"${cimkek}\")\n")
  endif()
  fa("${teszt}")
  futtat(ki rc)
  string(REGEX REPLACE "[ \n]+" " " ki_egy_sorban "${ki}")
  string(FIND "${ki_egy_sorban}" "${uzenet}" hol)
  if(rc EQUAL 0 OR hol EQUAL -1)
    message(FATAL_ERROR "the groups check did not refuse ${nev} (${cimkek}) with \"${uzenet}\" (status ${rc}):\n${ki}")
  endif()
  message("refused: ${uzenet}")
endforeach()
