# Shared build helpers.

# melodeck_add_test(<name> SOURCES <files...> LINKS <targets...> [KEYRING | SESSION_BUS])
# One QtTest executable per area. Screens render offscreen; KEYRING runs the
# test inside a private D-Bus session with an unlocked Secret Service, SESSION_BUS
# inside a private D-Bus session alone. A test is labelled with its folder under tests/
# (e.g. "features/chords"), so `ctest -L` runs a group.
function(melodeck_add_test name)
  cmake_parse_arguments(ARG "KEYRING;SESSION_BUS" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LINKS})
  target_compile_definitions(${name} PRIVATE
    MELODECK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    MELODECK_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(ARG_KEYRING)
    add_test(NAME ${name}
      COMMAND "${PROJECT_SOURCE_DIR}/scripts/with_keyring.sh" $<TARGET_FILE:${name}>)
  elseif(ARG_SESSION_BUS)
    add_test(NAME ${name} COMMAND dbus-run-session -- $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QML_IMPORT_PATH=${PROJECT_BINARY_DIR}/qml;MELODECK_SCREENSHOT_DIR=${PROJECT_BINARY_DIR}/screenshots;QT_QUICK_BACKEND=software"
    TIMEOUT 300)
  file(RELATIVE_PATH group "${PROJECT_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
  set_property(TEST ${name} PROPERTY LABELS "${group}")
endfunction()
