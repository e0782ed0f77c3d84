# Run by cpack before it packs, on what was installed for the package. An
# RPM holds no Debian-only file (the lintian override, Debian's copyright
# file) and has the licence where Fedora keeps licences; a .deb is left as it is.
if(NOT CPACK_GENERATOR STREQUAL "RPM")
  return()
endif()
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
if(IS_DIRECTORY "${root}/usr")
  set(usr "${root}/usr")
else()
  file(GLOB_RECURSE hol LIST_DIRECTORIES true "${root}/*/usr")
  list(GET hol 0 usr)
endif()
file(REMOVE_RECURSE "${usr}/share/lintian")
file(REMOVE "${usr}/share/doc/komplex/copyright")
file(COPY "${CPACK_RESOURCE_FILE_LICENSE}" DESTINATION "${usr}/share/licenses/komplex")
# The modes are the package's, not the builder's umask: the RPM takes them
# from these files.
execute_process(COMMAND chmod -R go-w "${root}" COMMAND_ERROR_IS_FATAL ANY)
