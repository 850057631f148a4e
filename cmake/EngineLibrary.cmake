include(${PROJECT_SOURCE_DIR}/cmake/Layers.cmake)
# One engine library per folder of src/engine, from the sources its CMakeLists.txt
# lists: plain C++, nothing but the standard library and the engine folders below it.
#   lettrix_engine_library(name FOLDER engine/game USES engine/words engine/records SOURCES a.cpp a.h ...)
function(lettrix_engine_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "USES;SOURCES")
  add_library(${name} STATIC ${arg_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/generated")
  lettrix_warnings(${name})
  lettrix_layer(${name} ${arg_FOLDER} ${arg_USES})
endfunction()
