# The project's own warnings, set on each of its targets (never on what it includes
# from elsewhere). Aggregates with default member values are filled partly on purpose.
function(lettrix_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  if(LETTRIX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      # GCC 12 at -O3 (Release) reports an overlap in "literal" + std::string that cannot happen
      # (GCC bug 105329): still shown, never fatal. The program's own code avoids the form.
      target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-Wno-error=restrict>)
    endif()
  endif()
endfunction()
