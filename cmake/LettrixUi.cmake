# The windows: one static library built from every ui/ folder and the pictures.
file(GLOB LETTRIX_UI_SOURCES CONFIGURE_DEPENDS
  "${PROJECT_SOURCE_DIR}/src/ui/*.cpp"
  "${PROJECT_SOURCE_DIR}/src/game/ui/*.cpp"
  "${PROJECT_SOURCE_DIR}/src/words/ui/*.cpp"
  "${PROJECT_SOURCE_DIR}/src/records/ui/*.cpp"
  "${PROJECT_SOURCE_DIR}/src/resources/*.cpp")
file(GLOB LETTRIX_UI_HEADERS CONFIGURE_DEPENDS
  "${PROJECT_SOURCE_DIR}/src/ui/*.h"
  "${PROJECT_SOURCE_DIR}/src/game/ui/*.h"
  "${PROJECT_SOURCE_DIR}/src/words/ui/*.h"
  "${PROJECT_SOURCE_DIR}/src/records/ui/*.h"
  "${PROJECT_SOURCE_DIR}/src/resources/*.h")
add_library(lettrix_ui STATIC ${LETTRIX_UI_SOURCES} ${LETTRIX_UI_HEADERS})
target_include_directories(lettrix_ui PUBLIC "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(lettrix_ui PUBLIC lettrix_engine Qt6::Widgets Qt6::PrintSupport Qt6::Multimedia)
# On X11 the windows give the window manager their exact titles, empty ones included.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(LETTRIX_XCB IMPORTED_TARGET QUIET xcb)
endif()
if(LETTRIX_XCB_FOUND)
  target_link_libraries(lettrix_ui PUBLIC PkgConfig::LETTRIX_XCB)
  target_compile_definitions(lettrix_ui PUBLIC LETTRIX_HAVE_XCB)
endif()
