# The windows, in layers: the shared UI (src/ui) and the pictures at the bottom, the
# word tools and the record windows above them, the game windows at the top. A
# layer may include only its own headers and those of the layers it names: the
# build stops on any other include, so that no cycle comes back between folders.

# lettrix_ui_layer(target folder [allowed folders...]): checked at every build of
# the target's sources.
function(lettrix_ui_layer target folder)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(files "")
  foreach(source IN LISTS sources)
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${source_dir}/${source}")
    endif()
    list(APPEND files "${source}")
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
  lettrix_warnings(${target})
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_NO_URL_CAST_FROM_STRING QT_NO_CAST_FROM_ASCII)
endfunction()

# On X11 the windows give the window manager their exact titles, empty ones included.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(LETTRIX_XCB IMPORTED_TARGET QUIET xcb)
endif()

add_subdirectory(src/resources)
add_subdirectory(src/ui)
add_subdirectory(src/words/ui)
add_subdirectory(src/records/ui)
add_subdirectory(src/game/ui)

# Every window: what the program and the window tests link.
add_library(lettrix_ui INTERFACE)
target_link_libraries(lettrix_ui INTERFACE lettrix_ui_game)
