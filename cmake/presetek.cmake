# Writes cmake/kereszt_presetek.json, which CMakePresets.json includes: for
# each Linux architecture of celok.cmake's table its configure preset
# (<arch>), build preset, package presets (deb-<arch>, rpm-<arch>) and their
# workflows, on the hidden bases of cmake/alap_presetek.json (which an
# included file must include to inherit from). Run it after adding a row;
# docs.presets fails until the file is what this writes.
# Usage: cmake -P cmake/presetek.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/celok.cmake)

# The file's text, into the variable kimenet.
function(komplex_kereszt_presetek kimenet)
  set(konfiguracio "")
  set(epites "")
  set(csomag "")
  set(munka "")
  foreach(triplet IN LISTS KOMPLEX_LINUX_CELOK)
    komplex_cel(${triplet})
    set(a ${KOMPLEX_CEL_ARCH})
    list(APPEND konfiguracio "    {
      \"name\": \"${a}\",
      \"inherits\": \"linux-kereszt\",
      \"displayName\": \"komplex for ${KOMPLEX_CEL_LEIRAS} (${triplet} cross compiler)\",
      \"cacheVariables\": {\"KOMPLEX_TRIPLET\": \"${triplet}\"}
    }")
    list(APPEND epites "    {\"name\": \"${a}\", \"inherits\": \"alap\", \"configurePreset\": \"${a}\"}")
    foreach(tipus IN ITEMS deb rpm)
      list(APPEND csomag "    {\"name\": \"${tipus}-${a}\", \"inherits\": \"${tipus}-alap\", \"configurePreset\": \"${a}\"}")
      list(APPEND munka "    {
      \"name\": \"${tipus}-${a}\",
      \"steps\": [
        {\"type\": \"configure\", \"name\": \"${a}\"},
        {\"type\": \"build\", \"name\": \"${a}\"},
        {\"type\": \"package\", \"name\": \"${tipus}-${a}\"}
      ]
    }")
    endforeach()
  endforeach()
  foreach(lista IN ITEMS konfiguracio epites csomag munka)
    list(JOIN ${lista} ",\n" ${lista})
  endforeach()
  set(${kimenet} "{
  \"version\": 6,
  \"include\": [\"alap_presetek.json\"],
  \"configurePresets\": [
${konfiguracio}
  ],
  \"buildPresets\": [
${epites}
  ],
  \"packagePresets\": [
${csomag}
  ],
  \"workflowPresets\": [
${munka}
  ]
}
" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  komplex_kereszt_presetek(szoveg)
  file(WRITE ${CMAKE_CURRENT_LIST_DIR}/kereszt_presetek.json "${szoveg}")
  message("wrote cmake/kereszt_presetek.json")
endif()
