# The tree holds sources only, and its direction has no holes:
# - no build product is committed (a build or CMake folder, an object,
#   library or executable, a proof's stamp, the npm packages), and every
#   proof and certificate sits beside its kernel, src/maths/<function>/;
# - no include climbs out of its folder ("../"), which would get past the
#   include directories that keep each component to what it may see.
# The files are git's tracked ones where the tree is a checkout, else every
# file but those of build/ and node_modules/.
# Usage: cmake -DFORRAS=<source tree> -P fa.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ellenorzes.cmake)
set(hibak "")

find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${FORRAS}/.git)
  execute_process(COMMAND ${GIT_EXECUTABLE} ls-files WORKING_DIRECTORY ${FORRAS}
                  OUTPUT_VARIABLE fajlok RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "git ls-files failed in ${FORRAS}")
  endif()
  string(REGEX REPLACE "\n$" "" fajlok "${fajlok}")
  string(REPLACE "\n" ";" fajlok "${fajlok}")
else()
  file(GLOB_RECURSE fajlok RELATIVE ${FORRAS} ${FORRAS}/*)
  list(FILTER fajlok EXCLUDE REGEX "^(build|tests/web/node_modules)/")
endif()

foreach(f IN LISTS fajlok)
  if(f MATCHES "(^|/)(CMakeCache\\.txt|CMakeFiles/|build/|node_modules/)"
     OR f MATCHES "\\.(o|obj|a|so|exe|dll|wasm|bizonyitott)$")
    list(APPEND hibak "${f} is a build product, and is committed")
  elseif(f MATCHES "\\.(g|sollya)$" AND NOT f MATCHES "^src/maths/[a-z0-9]+/[^/]+$")
    list(APPEND hibak "${f} is a proof or certificate outside src/maths/<function>/ (a filled-in copy?)")
  elseif(f MATCHES "\\.(cpp|h|cc|hpp|in)$" AND EXISTS ${FORRAS}/${f})
    file(STRINGS ${FORRAS}/${f} kilepok REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
    foreach(sor IN LISTS kilepok)
      string(STRIP "${sor}" sor)
      list(APPEND hibak "${f}: ${sor} climbs out of its folder (include by the component's folder)")
    endforeach()
  endif()
endforeach()
if(NOT fajlok)
  list(APPEND hibak "no file found in ${FORRAS}")
endif()
komplex_hibakkal_leall(hibak)
list(LENGTH fajlok n)
message("${n} files: sources only, and no include climbs out of its folder")
