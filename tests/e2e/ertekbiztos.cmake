# The numeric library's public header refuses a build whose floating-point
# flags would change its numbers, as the compiler announces them, and takes
# the value-safe ones: each set of flags compiles a file that includes it.
# Usage: cmake -DCXX=<compiler> -DFEJLEC=<folder of pontos.h> -DMUNKA=<scratch folder> -P ertekbiztos.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ellenorzes.cmake)
file(MAKE_DIRECTORY ${MUNKA})
file(WRITE ${MUNKA}/proba.cpp "#include \"pontos.h\"\nint main() { return 0; }\n")
set(hibak "")
# Each case: the flags (comma-separated), then what the refusal says, or
# nothing where the build must go through.
set(esetek
  "|"
  "-ffp-contract=fast|"
  "-ffast-math|value-safe floating-point flags"
  "-ffinite-math-only|value-safe floating-point flags"
  "-funsafe-math-optimizations|value-safe floating-point flags"
  "-fno-signed-zeros|value-safe floating-point flags")
execute_process(COMMAND ${CXX} -dumpmachine OUTPUT_VARIABLE gep OUTPUT_STRIP_TRAILING_WHITESPACE)
if(gep MATCHES "^x86_64")
  list(APPEND esetek "-mfpmath=387|evaluates in wider registers" "-mfpmath=387,-DKOMPLEX_FLOAT_STORE|")
endif()
foreach(eset IN LISTS esetek)
  string(REPLACE "|" ";" eset "${eset}")
  list(GET eset 0 kapcsolok)
  list(GET eset 1 uzenet)
  string(REPLACE "," ";" kapcsolok "${kapcsolok}")
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only ${kapcsolok} -I${FEJLEC} ${MUNKA}/proba.cpp
                  OUTPUT_VARIABLE ki ERROR_VARIABLE ki RESULT_VARIABLE rc)
  if(uzenet STREQUAL "" AND NOT rc EQUAL 0)
    list(APPEND hibak "refused with ${kapcsolok}, which are value-safe:\n${ki}")
  elseif(NOT uzenet STREQUAL "" AND (rc EQUAL 0 OR NOT ki MATCHES "${uzenet}"))
    list(APPEND hibak "not refused with \"${uzenet}\" under ${kapcsolok} (status ${rc}):\n${ki}")
  else()
    message("${kapcsolok}: ${rc} ${uzenet}")
  endif()
endforeach()
komplex_hibakkal_leall(hibak)
