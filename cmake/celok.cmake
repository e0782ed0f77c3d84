# The platforms komplex is built for beside this machine's, one row each:
#   the target triplet | the CMake processor name | the Debian architecture
#   (or the Windows zip's suffix) | the RPM architecture | the qemu-user
#   binary that runs it here | the newest GCC_ symbol version the binary
#   needs of libgcc_s | what it is
# (An x87 target needs nothing here: the build finds how the compiler
# evaluates, and adds -ffloat-store where it must.)
# Everything else an architecture needs follows from its row: the toolchain
# files and the tests read it here, cmake/presetek.cmake writes its presets
# from it (docs.presets fails until they are written), scripts/kellekek.sh
# installs its cross compiler, and docs.presets checks that the README lists
# its packages.
set(KOMPLEX_CELOK_TABLAJA
  "aarch64-linux-gnu|aarch64|arm64|aarch64|aarch64|3.0|64-bit ARM Linux"
  "arm-linux-gnueabihf|arm|armhf|armv7hl|arm|3.5|32-bit ARM (hard float) Linux"
  "i686-linux-gnu|i686|i386|i686|i386|3.0|32-bit x86 Linux"
  "powerpc64le-linux-gnu|ppc64le|ppc64el|ppc64le|ppc64le|3.0|64-bit little-endian POWER Linux"
  "s390x-linux-gnu|s390x|s390x|s390x|s390x|3.0|IBM Z Linux"
  "riscv64-linux-gnu|riscv64|riscv64|riscv64|riscv64|3.4|64-bit RISC-V Linux"
  "x86_64-w64-mingw32|x86_64|win64||||64-bit Windows"
  "i686-w64-mingw32|i686|win32||||32-bit Windows")

# The Linux targets' triplets, in the table's order.
set(KOMPLEX_LINUX_CELOK "")
foreach(sor IN LISTS KOMPLEX_CELOK_TABLAJA)
  string(REGEX MATCH "^[^|]*-linux-[^|]*" triplet "${sor}")
  if(triplet)
    list(APPEND KOMPLEX_LINUX_CELOK ${triplet})
  endif()
endforeach()

# A target's row, as KOMPLEX_CEL_PROCESSOR, _ARCH, _RPM_ARCH, _QEMU, _LEIRAS
# (what it is) and _DEPENDS (its .deb's dependencies).
function(komplex_cel triplet)
  set(talalt "")
  foreach(sor IN LISTS KOMPLEX_CELOK_TABLAJA)
    if(sor MATCHES "^${triplet}\\|")
      set(talalt "${sor}")
    endif()
  endforeach()
  if(NOT talalt)
    message(FATAL_ERROR "unknown target ${triplet}")
  endif()
  string(REPLACE "|" ";" mezok "${talalt}")
  list(GET mezok 1 proc)
  list(GET mezok 2 arch)
  list(GET mezok 3 rpm)
  list(GET mezok 4 qemu)
  list(GET mezok 5 libgcc)
  list(GET mezok 6 leiras)
  set(KOMPLEX_CEL_PROCESSOR ${proc} PARENT_SCOPE)
  set(KOMPLEX_CEL_ARCH ${arch} PARENT_SCOPE)
  set(KOMPLEX_CEL_RPM_ARCH "${rpm}" PARENT_SCOPE)
  set(KOMPLEX_CEL_QEMU "${qemu}" PARENT_SCOPE)
  set(KOMPLEX_CEL_LEIRAS "${leiras}" PARENT_SCOPE)
  # dpkg-shlibdeps knows only this machine's libraries: a cross build's
  # dependencies follow the symbol versions its binary needs (GLIBC_2.34,
  # GLIBCXX_3.4.29, GCC_x), which the package test checks.
  set(KOMPLEX_CEL_DEPENDS "libc6 (>= 2.34), libgcc-s1 (>= ${libgcc}), libstdc++6 (>= 11)" PARENT_SCOPE)
endfunction()
