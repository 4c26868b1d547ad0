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

# The installed app's icons, at the sizes that Android and iOS ask for: the icon's plate without its rounded
# corners, which the phone cuts itself, so that no pixel is transparent. Its middle 48 of 60 units fill them.
foreach(icon icon-192:192 icon-512:512 apple-touch-icon:180)
  string(REPLACE ":" ";" icon ${icon})
  list(GET icon 0 name)
  list(GET icon 1 size)
  math(EXPR whole "${size} * 5 / 4")
  math(EXPR margin "${size} / 8")
  execute_process(COMMAND rsvg-convert --width ${whole} --page-width ${size} --page-height ${size} --left=-${margin}
                          --top=-${margin} --background-color "#c8322b" ${PROJECT}/content/art/icon/game.svg
                  COMMAND pngquant --speed 1 --output ${site}/${name}.png -
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# The service worker keeps every other file of the site by its digest, and is named by the digest of them all.
file(GLOB_RECURSE names RELATIVE ${site} ${site}/*)
list(REMOVE_ITEM names service-worker.js)
list(SORT names)
set(kept "")
foreach(name IN LISTS names)
  file(SHA1 ${site}/${name} digest)
  string(SUBSTRING ${digest} 0 10 digest)
  list(APPEND kept "\"${name}\": '${digest}'")
endforeach()
list(JOIN kept ",\n  " kept)
string(SHA1 version "${kept}")
string(SUBSTRING ${version} 0 10 version)
file(READ ${site}/service-worker.js worker)
set(placeholder "const site = {version: '', files: {}};")
string(FIND "${worker}" "${placeholder}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "service-worker.js no longer has the line that the site's builder fills")
endif()
string(REPLACE "${placeholder}" "const site = {version: '${version}', files: {\n  ${kept}\n}};" worker "${worker}")
file(WRITE ${site}/service-worker.js "${worker}")
