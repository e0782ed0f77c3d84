# Cross compiling for Windows with Debian's mingw-w64 (posix threads):
# KOMPLEX_TRIPLET is x86_64-w64-mingw32 (64-bit, the default) or
# i686-w64-mingw32 (32-bit).
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KOMPLEX_TRIPLET)
if(NOT KOMPLEX_TRIPLET)
  set(KOMPLEX_TRIPLET x86_64-w64-mingw32)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/celok.cmake)
komplex_cel(${KOMPLEX_TRIPLET})
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${KOMPLEX_CEL_PROCESSOR})
set(CMAKE_CXX_COMPILER ${KOMPLEX_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KOMPLEX_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${KOMPLEX_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# A standalone .exe: the C++ and GCC runtimes and winpthread are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
