# The windows, in layers: the shared base (src/windows/base) and the pictures at the bottom, the
# word tools and the record windows above them, the game windows at the top. A
# layer may include only its own headers and those of the layers it names: the
# build stops on any other include, so that no cycle comes back between folders.

include(${PROJECT_SOURCE_DIR}/cmake/Layers.cmake)
# lettrix_window_library(name FOLDER windows/records USES windows/base ... SOURCES a.cpp a.h ...): one
# library of windows; it may include the whole engine and the window folders it names.
function(lettrix_window_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "USES;SOURCES")
  add_library(${name} STATIC ${arg_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  lettrix_layer(${name} ${arg_FOLDER} ${arg_USES} engine/records engine/words engine/game engine/players)
  lettrix_warnings(${name})
  target_compile_definitions(${name} PRIVATE QT_NO_KEYWORDS QT_NO_URL_CAST_FROM_STRING QT_NO_CAST_FROM_ASCII)
endfunction()

# On X11 the windows give the window manager their exact titles, empty ones included.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(LETTRIX_XCB IMPORTED_TARGET QUIET xcb)
endif()

add_subdirectory(src/windows/base)
add_subdirectory(src/windows/pictures)
add_subdirectory(src/windows/words)
add_subdirectory(src/windows/records)
add_subdirectory(src/windows/game)

# Every window: what the program and the window tests link.
add_library(lettrix_ui INTERFACE)
target_link_libraries(lettrix_ui INTERFACE lettrix_ui_game)
