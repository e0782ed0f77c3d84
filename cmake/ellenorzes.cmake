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

# Fails with the list in the variable named lista, an item a line, if it has any.
function(komplex_hibakkal_leall lista)
  if(${lista})
    list(JOIN ${lista} "\n" szoveg)
    message(FATAL_ERROR "${szoveg}")
  endif()
endfunction()
