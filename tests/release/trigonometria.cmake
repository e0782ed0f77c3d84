# The binary imports no trigonometric function from any library, and has no
# x87 instruction that computes one (mingw's libraries inline fpatan for
# atan2): its angles are its own (src/maths/atan2/arkusztangens.cpp,
# src/maths/sincos/pontos.cpp), the same bits on every platform. Reads the dynamic symbols of an ELF binary
# (objdump -T), the import table of a PE one (objdump -p), and the code.
# Usage: cmake -DOBJDUMP=... -DBINARY=... -P trigonometria.cmake
execute_process(COMMAND ${OBJDUMP} -T ${BINARY} OUTPUT_VARIABLE elf RESULT_VARIABLE rc_elf ERROR_QUIET)
execute_process(COMMAND ${OBJDUMP} -p ${BINARY} OUTPUT_VARIABLE pe RESULT_VARIABLE rc_pe ERROR_QUIET)
if(NOT rc_elf EQUAL 0 AND NOT rc_pe EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} cannot read ${BINARY}")
endif()
set(importok "${elf}\n${pe}")
set(nevek "sin|cos|tan|asin|acos|atan|atan2|sinh|cosh|tanh|asinh|acosh|atanh|sincos")
string(REGEX MATCHALL "[^A-Za-z0-9_](${nevek})[fl]?[^A-Za-z0-9_]" talalat "${importok}")
if(talalat)
  message(FATAL_ERROR "${BINARY} imports trigonometric functions: ${talalat}")
endif()
string(REGEX MATCHALL "[^A-Za-z0-9_](sqrtf|frexp|ldexp|memcpy|_write|write)[^A-Za-z0-9_]" ismert "${importok}")
if(NOT ismert)
  message(FATAL_ERROR "no imports found in ${BINARY}: is it linked dynamically?")
endif()
execute_process(COMMAND ${OBJDUMP} -d ${BINARY} OUTPUT_VARIABLE kod ERROR_QUIET)
string(REGEX MATCHALL "[ \t](fpatan|fsin|fcos|fsincos|fptan)[ \t\n]" utasitasok "${kod}")
if(utasitasok)
  message(FATAL_ERROR "${BINARY} computes angles with x87 instructions: ${utasitasok}")
endif()
message(STATUS "${BINARY}: no trigonometric import or instruction")
