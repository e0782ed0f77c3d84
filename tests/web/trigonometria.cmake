# The page computes its angles with the program's own code: its JavaScript
# calls none of Math's trigonometric functions (the wasm inside imports only
# what its JavaScript gives it).
# Usage: cmake -DPAGE=komplex.html -P trigonometria.cmake
file(READ ${PAGE} lap)
string(REGEX MATCHALL "Math\\.(sin|cos|tan|asin|acos|atan|atan2|sinh|cosh|tanh)[^A-Za-z]" talalat "${lap}")
if(talalat)
  message(FATAL_ERROR "${PAGE} calls ${talalat}")
endif()
file(SIZE ${PAGE} meret)
message(STATUS "${PAGE}: ${meret} bytes, no trigonometric function of Math")
