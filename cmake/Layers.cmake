# Every library of src/ is one folder, and a folder may include only its own headers
# and those of the folders it names: the build stops on any other include, so that
# the layers stay layers and no cycle comes back between folders.

# lettrix_layer(target folder [allowed folders...]): checked at every build of the
# target's sources.
function(lettrix_layer target folder)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(files "")
  foreach(source IN LISTS sources)
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${source_dir}/${source}")
    endif()
    if(source MATCHES "^${PROJECT_SOURCE_DIR}/src/")
      list(APPEND files "${source}")
    endif()
  endforeach()
  set(allowed_list ${folder} ${ARGN})
  string(REPLACE ";" "," allowed "${allowed_list}")
  string(REPLACE ";" "," file_list "${files}")
  string(MAKE_C_IDENTIFIER "${target}" name)
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${name}.layers")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} "-DLAYER=${folder}" "-DALLOWED=${allowed}" "-DFILES=${file_list}" "-DSTAMP=${stamp}"
            -P "${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake"
    DEPENDS ${files} "${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake"
    COMMENT "Checking the includes of ${target}"
    VERBATIM)
  add_custom_target(${target}_layers DEPENDS "${stamp}")
  add_dependencies(${target} ${target}_layers)
endfunction()
