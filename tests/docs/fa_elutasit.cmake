# The tree check given a tree with each fault it exists to refuse: it must
# fail and name each one, and pass the same tree without them.
# Usage: cmake -DFA=<fa.cmake> -DMUNKA=<scratch folder> -P fa_elutasit.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${MUNKA})
file(WRITE ${MUNKA}/src/app/jo.cpp "#include \"komp.h\"\n")
file(WRITE ${MUNKA}/src/maths/atan2/jo.g "# a proof beside its kernel\n")

function(futtat kimenet allapot)
  execute_process(COMMAND ${CMAKE_COMMAND} -DFORRAS=${MUNKA} -P ${FA}
                  OUTPUT_VARIABLE ki ERROR_VARIABLE ki RESULT_VARIABLE rc)
  set(${kimenet} "${ki}" PARENT_SCOPE)
  set(${allapot} "${rc}" PARENT_SCOPE)
endfunction()

futtat(ki rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the clean tree was refused:\n${ki}")
endif()

# Each fault: a file, its content, and what the refusal must say.
set(hibak
  "src/app/rossz.cpp|#include \"../maths/common/ketszeres.h\"|src/app/rossz.cpp: #include \"../maths/common/ketszeres.h\" climbs out"
  "tests/unit/rossz.h|  #include <../kompat.h>|tests/unit/rossz.h: #include <../kompat.h> climbs out"
  "gappa/pontos_kozel.bizonyitott|x|gappa/pontos_kozel.bizonyitott is a build product"
  "gappa/pontos_kozel.g|x|gappa/pontos_kozel.g is a proof or certificate outside"
  "src/app/CMakeFiles/x.o|x|src/app/CMakeFiles/x.o is a build product")
foreach(hiba IN LISTS hibak)
  string(REPLACE "|" ";" hiba "${hiba}")
  list(GET hiba 0 fajl)
  list(GET hiba 1 tartalom)
  list(GET hiba 2 uzenet)
  file(WRITE ${MUNKA}/${fajl} "${tartalom}\n")
  futtat(ki rc)
  string(FIND "${ki}" "${uzenet}" hol)
  if(rc EQUAL 0 OR hol EQUAL -1)
    message(FATAL_ERROR "the tree check did not refuse ${fajl} with \"${uzenet}\" (status ${rc}):\n${ki}")
  endif()
  file(REMOVE ${MUNKA}/${fajl})
  message("refused: ${uzenet}")
endforeach()
