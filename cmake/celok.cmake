# The platforms komplex is built for beside this machine's: for each target
# triplet, the CMake processor name, the Debian architecture (or the Windows
# zip's suffix), the RPM architecture, the qemu-user binary that runs it
# here, and the compiler flags it needs. Shared by the toolchain files and
# the tests.
set(KOMPLEX_LINUX_CELOK
  aarch64-linux-gnu arm-linux-gnueabihf i686-linux-gnu
  powerpc64le-linux-gnu s390x-linux-gnu riscv64-linux-gnu)

# x87 keeps values in wider registers: -ffloat-store rounds every variable to
# its declared type, as the formulas ask (the program also sets the x87 to
# round to double).
set(komplex_x87_flags "-ffloat-store")

function(komplex_cel triplet)
  set(flags "")
  set(qemu "")
  set(rpm "")
  set(libgcc 3.0)  # the newest GCC_ symbol version the binary needs of libgcc_s
  if(triplet STREQUAL "aarch64-linux-gnu")
    set(proc aarch64)
    set(arch arm64)
    set(rpm aarch64)
    set(qemu aarch64)
  elseif(triplet STREQUAL "arm-linux-gnueabihf")
    set(proc arm)
    set(arch armhf)
    set(rpm armv7hl)
    set(qemu arm)
    set(libgcc 3.5)
  elseif(triplet STREQUAL "i686-linux-gnu")
    set(proc i686)
    set(arch i386)
    set(rpm i686)
    set(qemu i386)
    set(flags "${komplex_x87_flags}")
  elseif(triplet STREQUAL "powerpc64le-linux-gnu")
    set(proc ppc64le)
    set(arch ppc64el)
    set(rpm ppc64le)
    set(qemu ppc64le)
  elseif(triplet STREQUAL "s390x-linux-gnu")
    set(proc s390x)
    set(arch s390x)
    set(rpm s390x)
    set(qemu s390x)
  elseif(triplet STREQUAL "riscv64-linux-gnu")
    set(proc riscv64)
    set(arch riscv64)
    set(rpm riscv64)
    set(qemu riscv64)
    set(libgcc 3.4)
  elseif(triplet STREQUAL "x86_64-w64-mingw32")
    set(proc x86_64)
    set(arch win64)
  elseif(triplet STREQUAL "i686-w64-mingw32")
    set(proc i686)
    set(arch win32)
    set(flags "${komplex_x87_flags}")
  else()
    message(FATAL_ERROR "unknown target ${triplet}")
  endif()
  set(KOMPLEX_CEL_PROCESSOR ${proc} PARENT_SCOPE)
  set(KOMPLEX_CEL_ARCH ${arch} PARENT_SCOPE)
  set(KOMPLEX_CEL_RPM_ARCH "${rpm}" PARENT_SCOPE)
  set(KOMPLEX_CEL_QEMU "${qemu}" PARENT_SCOPE)
  set(KOMPLEX_CEL_FLAGS "${flags}" PARENT_SCOPE)
  # dpkg-shlibdeps knows only this machine's libraries: a cross build's
  # dependencies follow the symbol versions its binary needs (GLIBC_2.34,
  # GLIBCXX_3.4.29, GCC_x), which the package test checks.
  set(KOMPLEX_CEL_DEPENDS "libc6 (>= 2.34), libgcc-s1 (>= ${libgcc}), libstdc++6 (>= 11)" PARENT_SCOPE)
endfunction()
