# The web back end, and the target `site`: a folder of static files that runs from any host and path.

file(GLOB sources CONFIGURE_DEPENDS platform/gl/*.cpp platform/web/*.cpp)
set(bridge ${PROJECT_SOURCE_DIR}/platform/web/bridge.js)
add_executable(rumika app/web_main.cpp ${sources})
target_link_libraries(rumika PRIVATE rumika_game)
target_link_options(
  rumika PRIVATE --no-entry "SHELL:--js-library ${bridge}" -sMODULARIZE -sEXPORT_ES6 -sENVIRONMENT=web
  -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sEXPORTED_FUNCTIONS=_malloc)

# Debian's Emscripten looks for its optimiser's modules only where NODE_PATH says.
set_target_properties(rumika PROPERTIES LINK_DEPENDS ${bridge} CXX_LINKER_LAUNCHER "env;NODE_PATH=/usr/share/nodejs")

add_custom_target(
  site ALL
  COMMAND ${CMAKE_COMMAND} -DPROJECT=${PROJECT_SOURCE_DIR} -DART=${RUMIKA_ART_DIR} -DBUILD=${PROJECT_BINARY_DIR}
          -P ${PROJECT_SOURCE_DIR}/cmake/AssembleSite.cmake
  DEPENDS rumika ${RUMIKA_ART_DIR}/first-pages.txt
  COMMENT "Assembling the site"
  VERBATIM)

# The Ogg Vorbis decoder for browsers without one, a program of its own that a worker loads on demand.
find_path(STB_INCLUDE_DIR stb_vorbis.h PATHS /usr/include/stb NO_CMAKE_FIND_ROOT_PATH REQUIRED)
add_executable(rumika_vorbis platform/web/vorbis/vorbis.cpp)
target_include_directories(rumika_vorbis SYSTEM PRIVATE ${STB_INCLUDE_DIR})
target_link_options(
  rumika_vorbis PRIVATE --no-entry -sMODULARIZE -sEXPORT_NAME=vorbisProgram -sENVIRONMENT=worker -sFILESYSTEM=0
  -sALLOW_MEMORY_GROWTH "-sEXPORTED_FUNCTIONS=_vorbisOpen,_vorbisChannels,_vorbisRate,_vorbisLength,_vorbisRead,_vorbisClose,_malloc,_free")
set_target_properties(rumika_vorbis PROPERTIES OUTPUT_NAME vorbis CXX_LINKER_LAUNCHER "env;NODE_PATH=/usr/share/nodejs")
add_dependencies(site rumika_vorbis)
