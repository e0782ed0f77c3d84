# The certificate check (cmake/sollya.cmake) given a small kernel and a
# Sollya script that prints what a certificate prints (a bound, a constant,
# a table of two rows, a claim taken from the code), with each fault it
# exists to refuse: a bound above its claim, a constant the sources declare
# otherwise, two rows swapped in the sources, a claim written as a number. It must refuse each, naming why, and take the faultless one.
# Usage: cmake -DSOLLYA=<sollya> -DELLENORZES=<sollya.cmake> -DMUNKA=<scratch folder> -P tanusitvany_elutasit.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${MUNKA})
set(fa ${MUNKA}/fa)
set(epites ${MUNKA}/build)
file(WRITE ${epites}/CMakeCache.txt "")
file(MAKE_DIRECTORY ${fa}/src/maths/common)
set(jo_forras "constexpr double c = 0x1p-3;
constexpr double tabla[2][2] = {
    {0x1p+0, 0x1p+1},
    {0x1.8p+0, 0x1p+2},
};
")
set(jo_szkript "print(\"bound 2^-60, claimed 2^-50\");
print(\"constexpr double c = 0x1p-3;\");
print(\"    {0x1p0, 0x1p1},\");
print(\"    {0x1.8p0, 0x1p2},\");
procedure meret(nev, e, allitas) { if (e <= allitas) then print(\"bound\", nev) else print(\"FAIL\", nev); };
meret(\"c\", 2^-4, @c@);
quit;
")

function(ellenoriz forras szkript kimenet allapot)
  file(WRITE ${fa}/src/maths/proba/proba.h "${forras}")
  file(WRITE ${fa}/src/maths/proba/proba.sollya "${szkript}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOLLYA=${SOLLYA} -DFORRAS=${fa} -DKIMENET=${epites} -DMAPPA=proba
                          -DNEV=proba -P ${ELLENORZES}
                  OUTPUT_VARIABLE ki ERROR_VARIABLE ki RESULT_VARIABLE rc)
  string(REGEX REPLACE "[ \n]+" " " ki "${ki}")
  set(${kimenet} "${ki}" PARENT_SCOPE)
  set(${allapot} "${rc}" PARENT_SCOPE)
endfunction()

ellenoriz("${jo_forras}" "${jo_szkript}" ki rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the faultless certificate was refused: ${ki}")
endif()

string(REPLACE "print(\"bound 2^-60, claimed 2^-50\");" "print(\"FAIL bound 2^-40, claimed 2^-50\");"
       folotte "${jo_szkript}")
string(REPLACE "0x1p-3;" "0x1p-4;" mas_ertek "${jo_forras}")
string(REPLACE "    {0x1p+0, 0x1p+1},\n    {0x1.8p+0, 0x1p+2}," "    {0x1.8p+0, 0x1p+2},\n    {0x1p+0, 0x1p+1},"
       felcserelt "${jo_forras}")
string(REPLACE "@c@);" "0x1p-3);" szamkent "${jo_szkript}")
foreach(eset IN ITEMS "jo_forras|folotte|a bound above its claim: FAIL bound 2^-40"
                      "jo_forras|szamkent|proba.sollya claims 0x1p-3 as a number: take it from the code (@name@)"
                      "mas_ertek|jo_szkript|no source in src/maths/proba or common declares: constexpr double c = 0x1p-3;"
                      "felcserelt|jo_szkript|the table's row 1 is not in src/maths/proba after the row before it")
  string(REPLACE "|" ";" eset "${eset}")
  list(GET eset 0 forras)
  list(GET eset 1 szkript)
  list(GET eset 2 uzenet)
  ellenoriz("${${forras}}" "${${szkript}}" ki rc)
  string(FIND "${ki}" "${uzenet}" hol)
  if(rc EQUAL 0 OR hol EQUAL -1)
    message(FATAL_ERROR "the certificate check did not refuse (${forras}, ${szkript}) with \"${uzenet}\" (status ${rc}): ${ki}")
  endif()
  message("refused: ${uzenet}")
endforeach()
