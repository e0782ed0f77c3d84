# What the check scripts of the proofs (cmake/) and the documents (tests/docs/)
# share.

# The sources (.cpp and .h) of the given folders, one after another, into the
# variable kimenet.
function(komplex_forrasok kimenet)
  set(forrasok "")
  foreach(mappa IN LISTS ARGN)
    file(GLOB egy_mappa ${mappa}/*.cpp ${mappa}/*.h)
    list(APPEND forrasok ${egy_mappa})
  endforeach()
  set(osszes "")
  foreach(f IN LISTS forrasok)
    file(READ ${f} egy)
    string(APPEND osszes "${egy}")
  endforeach()
  set(${kimenet} "${osszes}" PARENT_SCOPE)
endfunction()

# The folder a check script writes into, in the variable named valtozo: the
# build tree KIMENET, never the source tree, so that a run by hand leaves
# nothing to be committed by mistake.
function(komplex_kimeneti_mappa valtozo)
  if(NOT KIMENET OR NOT EXISTS "${KIMENET}/CMakeCache.txt")
    message(FATAL_ERROR "give a build tree to write into: -DKIMENET=<build tree> (\"${KIMENET}\" has no CMakeCache.txt)")
  endif()
  set(${valtozo} "${KIMENET}" PARENT_SCOPE)
endfunction()

# Fails with the list in the variable named lista, an item a line, if it has any.
function(komplex_hibakkal_leall lista)
  if(${lista})
    list(JOIN ${lista} "\n" szoveg)
    message(FATAL_ERROR "${szoveg}")
  endif()
endfunction()

# Puts the code's constants into a proof or a certificate, in the variable
# named szoveg: each @name@ becomes the value of the constant name that the
# sources in kod declare (constexpr <type> name = <value>;, integer suffixes
# dropped), each @expression@ (integer arithmetic on such names, as
# @87-32*ablak@ or @fel_negyed/2@) its value, and each @name.hi@ and
# @name.lo@ a part of a double-double constant (constexpr dd name = {hi,
# lo};). A name the sources do not declare is added to the list named
# hibak.
function(komplex_kodbol szoveg kod hibak)
  set(eredmeny "${${szoveg}}")
  set(uj_hibak "")
  string(REGEX MATCHALL "@[A-Za-z0-9_(][A-Za-z0-9_.*/+()-]*@" jelolok "${eredmeny}")
  list(REMOVE_DUPLICATES jelolok)
  foreach(jelolo IN LISTS jelolok)
    string(REGEX REPLACE "^@|@$" "" kifejezes "${jelolo}")
    if(kifejezes MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\.(hi|lo)$")
      set(nev ${CMAKE_MATCH_1})
      set(resz ${CMAKE_MATCH_2})
      if(kod MATCHES "constexpr [^=;(]* ${nev} = {([^,;}]+), ([^,;}]+)};")
        if(resz STREQUAL "hi")
          set(ertek "${CMAKE_MATCH_1}")
        else()
          set(ertek "${CMAKE_MATCH_2}")
        endif()
        string(REPLACE "${jelolo}" "${ertek}" eredmeny "${eredmeny}")
        message("${kifejezes} = ${ertek}")
      else()
        list(APPEND uj_hibak "it takes ${kifejezes} from the code, whose sources declare no double-double constexpr ${nev}")
      endif()
      continue()
    endif()
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" nevek "${kifejezes}")
    set(ertek "${kifejezes}")
    set(rendben ON)
    foreach(nev IN LISTS nevek)
      if(kod MATCHES "constexpr [^=;(]* ${nev} = ([^;]+);")
        set(egy "${CMAKE_MATCH_1}")
        string(REGEX REPLACE "^(0x[0-9A-Fa-f]+|[0-9]+)U?L*$" "\\1" egy "${egy}")
        string(REGEX REPLACE "(^|[^A-Za-z0-9_])${nev}($|[^A-Za-z0-9_])" "\\1${egy}\\2" ertek "${ertek}")
      else()
        list(APPEND uj_hibak "it takes ${nev} from the code, whose sources declare no constexpr ${nev}")
        set(rendben OFF)
      endif()
    endforeach()
    if(rendben AND NOT kifejezes MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
      math(EXPR ertek "${ertek}")
    endif()
    string(REPLACE "${jelolo}" "${ertek}" eredmeny "${eredmeny}")
    message("${kifejezes} = ${ertek}")
  endforeach()
  set(${szoveg} "${eredmeny}" PARENT_SCOPE)
  set(${hibak} ${${hibak}} ${uj_hibak} PARENT_SCOPE)
endfunction()
