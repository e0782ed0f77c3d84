# Run by cpack after it has built a .deb: rebuilds it with dpkg-deb from its
# own contents, so that nothing of the builder's umask is left in it (CPack
# takes the modes of the directories and of the archive's members from the
# files it writes), owned by root, its members in a fixed order and stamped
# with SOURCE_DATE_EPOCH.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  set(fa "${deb}.fa")
  file(REMOVE_RECURSE "${fa}")
  execute_process(COMMAND dpkg-deb --raw-extract "${deb}" "${fa}" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND chmod -R go-w "${fa}" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip -z9 --build "${fa}" "${deb}"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${fa}")
endforeach()
