# Unity batches for every library, applied once after all folders are added
# (melodeck_unity_batches() at the end of the top-level CMakeLists.txt), so a new
# subsystem gets them without asking.
#
# A library's own sources compile MELODECK_UNITY_BATCH at a time, in the order they are
# listed, so an edit recompiles its few neighbours too; the C++ that qmlcachegen writes for
# the module's QML files compiles MELODECK_QML_UNITY_BATCH at a time (those files are
# almost all Qt headers). A source that cannot share a batch (a name of its own that
# another file of the library also defines at file scope) says so in its CMakeLists.txt:
#   set_source_files_properties(x.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# 1 turns batching off (-DMELODECK_UNITY_BATCH=1 -DMELODECK_QML_UNITY_BATCH=1).
set(MELODECK_UNITY_BATCH 4 CACHE STRING "Sources of a library compiled together (1: each alone)")
set(MELODECK_QML_UNITY_BATCH 16 CACHE STRING
  "Compiled QML files of a module compiled together (1: each alone)")

function(_melodeck_targets_below dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    _melodeck_targets_below("${subdir}" below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} "${targets}" PARENT_SCOPE)
endfunction()

# Puts `sources` of `target` into unity groups of `size`, named <prefix>_1, <prefix>_2, ...
function(_melodeck_unity_groups target prefix size)
  set(sources ${ARGN})
  list(LENGTH sources count)
  if(size LESS 2 OR count LESS 2)
    return()
  endif()
  set(index 0)
  foreach(source IN LISTS sources)
    math(EXPR group "${index} / ${size} + 1")
    set_source_files_properties("${source}" TARGET_DIRECTORY ${target}
      PROPERTIES UNITY_GROUP "${prefix}_${group}")
    math(EXPR index "${index} + 1")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

function(melodeck_unity_batches)
  _melodeck_targets_below("${PROJECT_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC|SHARED)_LIBRARY$")
      continue()
    endif()
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(own)
    set(qml)
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.cpp$")
        continue()
      endif()
      if(NOT IS_ABSOLUTE "${source}")
        set(source "${source_dir}/${source}")
      endif()
      get_source_file_property(skip "${source}" TARGET_DIRECTORY ${target}
        SKIP_UNITY_BUILD_INCLUSION)
      if(skip)
        continue()
      endif()
      if(source MATCHES "/\\.rcc/qmlcache/")
        list(APPEND qml "${source}")
      elseif(NOT source MATCHES "^${CMAKE_BINARY_DIR}/")
        list(APPEND own "${source}")
      endif()
    endforeach()
    _melodeck_unity_groups(${target} sources ${MELODECK_UNITY_BATCH} ${own})
    _melodeck_unity_groups(${target} qml ${MELODECK_QML_UNITY_BATCH} ${qml})
  endforeach()
endfunction()
