# rumika_layer(<folder> [USES <layer>...] [EXCLUDE <regex>])
#
# Makes the sources under <folder> the target rumika_<folder>. A layer is given the headers of the layers
# that it uses and no others, so an include that points up the layers does not compile.
function(rumika_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "EXCLUDE" "USES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.cpp)
  if(layer_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${layer_EXCLUDE})
  endif()

  set(view ${PROJECT_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)

  add_library(rumika_${folder} OBJECT ${sources})
  target_include_directories(rumika_${folder} PUBLIC ${view})
  list(TRANSFORM layer_USES PREPEND rumika_)
  target_link_libraries(rumika_${folder} PUBLIC ${layer_USES})
  set_property(GLOBAL APPEND PROPERTY RUMIKA_LAYERS rumika_${folder})
endfunction()
