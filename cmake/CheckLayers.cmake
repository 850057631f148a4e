# Fails when a file of a library includes a header of a folder that the library may
# not use: the engine's folders in their order (records < words < game < players),
# the windows above the whole engine, and the windows' own layers. Run by the build
# (see Layers.cmake):
#   cmake -DLAYER=windows/words -DALLOWED=windows/words,windows/base -DFILES=a.cpp,b.h -DSTAMP=out -P CheckLayers.cmake
set(layered_folders
    "engine/records" "engine/words" "engine/game" "engine/players"
    "windows/base" "windows/pictures" "windows/words" "windows/records" "windows/game")
string(REPLACE "," ";" allowed "${ALLOWED}")
string(REPLACE "," ";" files "${FILES}")
set(faults "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]*)[\">].*$" "\\1" header "${line}")
    if(LAYER MATCHES "^engine/" AND header MATCHES "^Q")
      list(APPEND faults "${file}: <${header}> (the engine is plain C++: no Qt)")
    endif()
    foreach(folder IN LISTS layered_folders)
      if(header MATCHES "^${folder}/[^/]+$")
        list(FIND allowed "${folder}" found)
        if(found EQUAL -1)
          list(APPEND faults "${file}: ${header} (${LAYER} may use only: ${ALLOWED})")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " message)
  message(FATAL_ERROR "Included across layers:\n  ${message}")
endif()
file(WRITE "${STAMP}" "")
