# What the check scripts under tests/ share.

# All of src/'s sources, one after another, into the variable kimenet.
function(komplex_forrasok forrasfa kimenet)
  file(GLOB forrasok ${forrasfa}/src/*.cpp ${forrasfa}/src/*.h)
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
