# Run as a script by the target `site`: gathers the page, the program and its decoder, the baked art and the audio in BUILD/site.

cmake_minimum_required(VERSION 3.21)

set(site ${BUILD}/site)
file(REMOVE_RECURSE ${site})
file(COPY ${BUILD}/rumika.js ${BUILD}/rumika.wasm ${BUILD}/vorbis.js ${BUILD}/vorbis.wasm DESTINATION ${site})
file(COPY ${ART}/ DESTINATION ${site}/art FILES_MATCHING PATTERN *.webp)
file(COPY ${PROJECT}/content/audio DESTINATION ${site} FILES_MATCHING PATTERN *.ogg)

# The page fetches all of those through this list, which marks the pages of the first picture.
file(STRINGS ${ART}/first-pages.txt firstPages)
list(TRANSFORM firstPages PREPEND art/)
file(GLOB_RECURSE names RELATIVE ${site} ${site}/*)
foreach(name IN LISTS names)
  file(SIZE ${site}/${name} size)
  file(SHA1 ${site}/${name} digest)
  string(SUBSTRING ${digest} 0 10 digest)
  set(first "")
  if(name IN_LIST firstPages)
    set(first ", \"first\": true")
  endif()
  list(APPEND entries "\"${name}\": {\"size\": ${size}, \"digest\": \"${digest}\"${first}}")
  set(address_${name} "${name}?${digest}")
endforeach()
list(JOIN entries ",\n" entries)
file(WRITE ${site}/files.json "{\n${entries}\n}\n")

file(COPY ${PROJECT}/platform/web/site/ ${PROJECT}/CREDITS.md DESTINATION ${site})
# The page asks for the program as it opens, at the addresses that the list gives it.
file(READ ${site}/index.html page)
foreach(name rumika.js rumika.wasm)
  string(REPLACE "./${name}" "./${address_${name}}" page "${page}")
  string(FIND "${page}" "./${address_${name}}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "index.html no longer asks for ./${name} as it opens")
  endif()
endforeach()
file(WRITE ${site}/index.html "${page}")
execute_process(COMMAND rsvg-convert --width 192 --output ${site}/icon.png ${PROJECT}/content/art/icon/game.svg
                COMMAND_ERROR_IS_FATAL ANY)
