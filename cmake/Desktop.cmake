# The desktop back end. It finds its content beside the program: the baked art, and a link to the audio.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(desktop REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer glesv2 libwebp libpng)

file(GLOB sources CONFIGURE_DEPENDS platform/gl/*.cpp platform/desktop/*.cpp)
add_library(rumika_desktop STATIC ${sources})
target_link_libraries(rumika_desktop PUBLIC rumika_game PkgConfig::desktop Threads::Threads)

add_executable(rumika app/desktop_main.cpp)
target_link_libraries(rumika PRIVATE rumika_desktop)

file(GLOB_RECURSE sounds CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/content/audio content/audio/*.ogg)
list(TRANSFORM sounds REPLACE ".+" "\"\\0\",\n")
string(CONCAT sounds ${sounds})
file(CONFIGURE OUTPUT generated/sound_files.inc CONTENT "${sounds}")
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content/audio ${PROJECT_BINARY_DIR}/audio SYMBOLIC)
