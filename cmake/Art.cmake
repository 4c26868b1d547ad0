# Bakes content/art, and the glyphs of the game's texts, into atlas pages in RUMIKA_ART_DIR, and gives
# rumika_game the tables that describe them. Baked groups are kept in build/art-cache, or in the folder that
# the environment variable RUMIKA_ART_CACHE names, so only a group whose sources changed is drawn again.

set(RUMIKA_ART_DIR ${PROJECT_BINARY_DIR}/art CACHE PATH "The baked art; a cross build names a host build's")
target_sources(rumika_game PRIVATE ${RUMIKA_ART_DIR}/atlas_tables.cpp)
if(CMAKE_CROSSCOMPILING)
  return()
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(baking REQUIRED IMPORTED_TARGET librsvg-2.0 pangocairo fontconfig libxml-2.0 libwebp)

file(GLOB sources CONFIGURE_DEPENDS tools/baker/*.cpp)
list(FILTER sources EXCLUDE REGEX /main.cpp$)
add_library(rumika_baking STATIC ${sources})
target_include_directories(rumika_baking PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(rumika_baking PUBLIC PkgConfig::baking Threads::Threads)
add_executable(rumika_baker tools/baker/main.cpp)
target_link_libraries(rumika_baker PRIVATE rumika_baking)
# Every build waits for the baker, so it is optimised whatever the preset.
set_property(TARGET rumika_baking rumika_baker APPEND PROPERTY COMPILE_OPTIONS
             -O2 -g0 -U_GLIBCXX_ASSERTIONS -fno-sanitize=all)
target_link_options(rumika_baker PRIVATE -fno-sanitize=all)

file(GLOB_RECURSE inputs CONFIGURE_DEPENDS content/art/*.svg content/text/*pp content/timelines/*pp)
# The list is itself an input, so that removing a file bakes again.
file(CONFIGURE OUTPUT art-inputs.txt CONTENT "${inputs}")

add_custom_command(
  OUTPUT art.stamp
  BYPRODUCTS ${RUMIKA_ART_DIR}/atlas_tables.cpp
  COMMAND rumika_baker ${PROJECT_SOURCE_DIR} ${RUMIKA_ART_DIR} ${PROJECT_SOURCE_DIR}/build/art-cache
  COMMAND ${CMAKE_COMMAND} -E touch art.stamp
  DEPENDS rumika_baker ${inputs} ${PROJECT_BINARY_DIR}/art-inputs.txt
  COMMENT "Baking the art"
  VERBATIM)
add_custom_target(rumika_art DEPENDS art.stamp)
add_dependencies(rumika_game rumika_art)
