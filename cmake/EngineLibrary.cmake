# One engine library per folder of src/, from the sources its CMakeLists.txt lists:
# plain C++, nothing but the standard library.
function(lettrix_engine_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/generated")
  lettrix_warnings(${name})
endfunction()
