# Cross compiling for Linux on another architecture with Debian's
# g++-<triplet>; the result runs here under qemu-user. KOMPLEX_TRIPLET names
# the target (one of KOMPLEX_LINUX_CELOK in celok.cmake), e.g.
#   cmake -B build/armhf -DCMAKE_TOOLCHAIN_FILE=cmake/linux-cross.cmake -DKOMPLEX_TRIPLET=arm-linux-gnueabihf
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KOMPLEX_TRIPLET)
if(NOT KOMPLEX_TRIPLET)
  message(FATAL_ERROR "set KOMPLEX_TRIPLET, e.g. aarch64-linux-gnu")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/celok.cmake)
komplex_cel(${KOMPLEX_TRIPLET})
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${KOMPLEX_CEL_PROCESSOR})
set(CMAKE_CXX_COMPILER ${KOMPLEX_TRIPLET}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${KOMPLEX_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${KOMPLEX_CEL_QEMU} -L /usr/${KOMPLEX_TRIPLET})
# The architecture's Debian and RPM names, for the packages (the .deb's
# dependencies are KOMPLEX_CEL_DEPENDS; rpmbuild finds the RPM's in the binary).
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${KOMPLEX_CEL_ARCH})
set(CPACK_RPM_PACKAGE_ARCHITECTURE ${KOMPLEX_CEL_RPM_ARCH})
