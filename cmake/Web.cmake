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
  DEPENDS rumika
  COMMENT "Assembling the site"
  VERBATIM)
