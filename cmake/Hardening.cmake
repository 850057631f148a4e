# The protections a Debian package is expected to carry (lintian's hardening checks):
# checked copies of the C library's string and memory functions (they need the
# optimiser, so not in Debug builds), a stack protector, and a program whose
# relocations are all resolved at start-up and then made read-only. Position-
# independent executables are the compiler's default on Debian. Left off under
# the sanitizers and the fuzzer, which bring their own checks, and on request
# (-DLETTRIX_HARDENING=OFF: a developer's build then shares the compiler cache with
# builds of the same sources made without them).
option(LETTRIX_HARDENING "Build with the hardening flags Debian expects (on for packages)" ON)
if(LETTRIX_HARDENING AND NOT LETTRIX_SANITIZE AND NOT LETTRIX_FUZZ)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_compile_options(-fstack-protector-strong)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
