# The proof check (cmake/gappa.cmake) given a small kernel and proofs with
# each fault it exists to refuse: it must refuse each, naming why, and take
# the true proof. The kernel's folder is made here, src/maths/proba of a
# scratch tree; Gappa is the real one, or for Gappa's own verdicts a stand-in
# that says what is asked of it.
# Usage: cmake -DGAPPA=<gappa> -DELLENORZES=<gappa.cmake> -DMUNKA=<scratch folder> -P bizonyitas_elutasit.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${MUNKA})
set(fa ${MUNKA}/fa)
set(epites ${MUNKA}/build)
file(WRITE ${epites}/CMakeCache.txt "")
file(WRITE ${fa}/src/maths/proba/proba.cpp "constexpr double korlat = 0x1p-10;
constexpr dd par = {0x1.8p+0, 0x1p-60};
    const double y = x * korlat;  // rounded once
")
set(fej "# source: proba.cpp\n# code: const double y = x * korlat;  // rounded once\n@rnd = float<ieee_64, ne>;\nx = rnd(X);\n")
set(igaz "${fej}{ X in [1, 2] -> x - X in [-@korlat@, @korlat@] }\n")

# Runs the check on the proof with the given text: its status and output.
function(ellenoriz szoveg gappa kimenet allapot)
  file(WRITE ${fa}/src/maths/proba/proba_bizonyitas.g "${szoveg}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DGAPPA=${gappa} -DFORRAS=${fa} -DKIMENET=${epites} -DMAPPA=proba
                          -DBIZONYITAS=proba_bizonyitas -P ${ELLENORZES}
                  OUTPUT_VARIABLE ki ERROR_VARIABLE ki RESULT_VARIABLE rc)
  string(REGEX REPLACE "[ \n]+" " " ki "${ki}")
  set(${kimenet} "${ki}" PARENT_SCOPE)
  set(${allapot} "${rc}" PARENT_SCOPE)
endfunction()

# A double-double constant's part is taken as @name.hi@.
string(REPLACE "x = rnd(X);\n" "x = rnd(X);\nh = @par.hi@;\n" dd_veve "${igaz}")
ellenoriz("${dd_veve}" ${GAPPA} ki rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the proof that takes par.hi was refused: ${ki}")
endif()

# The true proof is taken, and taken again without Gappa.
ellenoriz("${igaz}" ${GAPPA} ki rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the true proof was refused: ${ki}")
endif()
ellenoriz("${igaz}" ${GAPPA} ki rc)
if(NOT rc EQUAL 0 OR NOT ki MATCHES "proved before")
  message(FATAL_ERROR "the true proof was not taken as proved before: ${ki}")
endif()

# A stand-in for Gappa that fails to prove a goal and still exits with 0.
file(WRITE ${MUNKA}/gappa_0 "#!/bin/sh
[ \"$1\" = --version ] && { echo 'a stand-in'; exit 0; }
echo 'Warning: the property x - X cannot be proved on a part of its range' >&2
exit 0
")
file(CHMOD ${MUNKA}/gappa_0 PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# Each fault: the proof's text, the Gappa to run, and what the refusal says.
string(REPLACE "# code: const double y = x * korlat;  // rounded once" "# code: const double y = x *" reszlet "${igaz}")
string(REPLACE "[-@korlat@, @korlat@]" "[-0x1p-10, 0x1p-10]" megjegyzesben "${igaz}")
string(APPEND megjegyzesben "# the goal is @korlat@\n")
string(REPLACE "[-@korlat@, @korlat@]" "[-@korlat@, @korlat@] /\\ (x - X) / X in [-1b-106, 1b-106]" hamis "${igaz}")
string(REPLACE "x = rnd(X);\n" "x = rnd(X);\nkorlat = 0x1p-10;\n" masolat "${igaz}")
set(ertek_megjegyzesben "# the goal, 0x1p-10, is the code's\n${igaz}")
# A goal loosened as a number while the constant is still taken elsewhere, a
# hypothesis's range narrowed, a constant's value in its place.
string(REPLACE "{ X in [1, 2] -> x - X in [-@korlat@, @korlat@] }" "{ X in [1, 2] /\\ K in [@korlat@, @korlat@] -> x - X in [-1b-9, 1b-9] }"
       laza_cel "${igaz}")
string(REPLACE "X in [1, 2]" "X in [1, 1.5]" szukitett "${igaz}")
string(REPLACE "[-@korlat@, @korlat@]" "[-@korlat@, 0x1p-10]" szamkent "${igaz}")
# A proof over the cells of an integer j, in two passes: the first cell,
# then the other. It is taken where both hold; refused where the other cell
# fails (the first pass must not stand for the whole), where the first
# does, and where the proof asks for passes it has no split for.
set(cellas "${fej}j = int<ne>(j_);\n# first pass: j in 1\n{ X in [1, 2] /\\ j in [1, 2] -> x - X in [-@korlat@, @korlat@] /\\ j in [1, 2] }\n$ j in 2;\n")
ellenoriz("${cellas}" ${GAPPA} ki rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the true proof in two passes was refused: ${ki}")
endif()
string(REPLACE "/\\ j in [1, 2] }" "/\\ j in [1, 1] }" masik_cella "${cellas}")
string(REPLACE "/\\ j in [1, 2] }" "/\\ j in [2, 2] }" elso_cella "${cellas}")
string(REPLACE "$ j in 2;\n" "" nincs_felosztas "${cellas}")
# A constant's value, or a double-double's part, under a name of the proof's.
string(REPLACE "x = rnd(X);\n" "x = rnd(X);\nk = 0x1p-10;\n" mas_nevvel "${igaz}")
string(REPLACE "@par.hi@" "0x1.8p+0" dd_resze "${dd_veve}")
set(esetek "reszlet" "megjegyzesben" "masolat" "ertek_megjegyzesben" "laza_cel" "szukitett" "szamkent" "hamis" "nulla"
           "masik_cella" "elso_cella" "nincs_felosztas" "mas_nevvel" "dd_resze")
set(mas_nevvel_uzenet "restates the value of the code's korlat (k = 0x1p-10), which it must take: @korlat@")
set(dd_resze_uzenet "restates the value of the code's par.hi (h = 0x1.8p+0), which it must take: @par.hi@")
set(masik_cella_uzenet "Gappa did not prove proba_bizonyitas.g's other cells, j in [2, 2]")
set(elso_cella_uzenet "Gappa did not prove proba_bizonyitas.g's first pass, j in [1, 1]")
set(nincs_felosztas_uzenet "asks for a first pass over j, but has no range")
foreach(eset IN ITEMS laza_cel szukitett szamkent masik_cella elso_cella nincs_felosztas mas_nevvel dd_resze)
  set(${eset}_gappa ${GAPPA})
endforeach()
set(laza_cel_uzenet "writes the bound 1b-9 as a number: take it from the code (@name@)")
set(szukitett_uzenet "writes the bound 1.5 as a number")
set(szamkent_uzenet "writes the bound 0x1p-10 as a number")
set(ertek_megjegyzesben_gappa ${GAPPA})
set(ertek_megjegyzesben_uzenet "comments restate korlat's value 0x1p-10: name korlat instead")
set(masolat_gappa ${GAPPA})
set(masolat_uzenet "restates the code's korlat as a number, which it must take: korlat = @korlat@")
set(reszlet_gappa ${GAPPA})
set(reszlet_uzenet "do not hold \"const double y = x *\" as a whole line")
set(megjegyzesben_gappa ${GAPPA})
set(megjegyzesben_uzenet "does not take korlat from the code")
# made false after its first success: the stamp must not pass it
set(hamis_gappa ${GAPPA})
set(hamis_uzenet "(x - X) / X: the goal [-1b-106, 1b-106], Gappa's best")
set(nulla "${igaz}")
set(nulla_gappa ${MUNKA}/gappa_0)
set(nulla_uzenet "Gappa did not prove proba_bizonyitas.g (status 0)")
foreach(eset IN LISTS esetek)
  ellenoriz("${${eset}}" ${${eset}_gappa} ki rc)
  string(FIND "${ki}" "${${eset}_uzenet}" hol)
  if(rc EQUAL 0 OR hol EQUAL -1)
    message(FATAL_ERROR "the proof check did not refuse the proof (${eset}) with \"${${eset}_uzenet}\" (status ${rc}): ${ki}")
  endif()
  message("refused (${eset}): ${${eset}_uzenet}")
endforeach()
