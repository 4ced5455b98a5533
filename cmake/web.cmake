# The browser build's pieces: SQLite from the amalgamation an npm package ships (./dev web
# unpacks it into the build folder), and the game linked into switchback.js + .wasm + .data
# beside the page of src/platform/web.
set(SB_SQLITE_DIR "" CACHE PATH "Folder holding the SQLite amalgamation (sqlite3.c, sqlite3.h)")
set(SB_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Folder of DejaVuSans.ttf and DejaVuSans-Bold.ttf")
if(NOT EXISTS "${SB_SQLITE_DIR}/sqlite3.c")
  message(FATAL_ERROR "SB_SQLITE_DIR must name the folder of the SQLite amalgamation (./dev web unpacks one)")
endif()

add_library(sb_sqlite3 STATIC ${SB_SQLITE_DIR}/sqlite3.c)
target_include_directories(sb_sqlite3 SYSTEM PUBLIC ${SB_SQLITE_DIR})
# One thread, no extensions; a rollback journal, because WAL's shared memory has no place in
# a browser's file system (the store asks for WAL and keeps what it gets).
target_compile_definitions(sb_sqlite3 PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION SQLITE_OMIT_WAL
                           SQLITE_OMIT_DEPRECATED SQLITE_DQS=0 SQLITE_DEFAULT_MEMSTATUS=0)
target_compile_options(sb_sqlite3 PRIVATE -w -Oz)
add_library(SQLite::SQLite3 ALIAS sb_sqlite3)

# Clang sees what GCC does not; the desktop build (GCC) keeps those fields honest.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_options(-O0 -g)
  add_link_options(-g -sASSERTIONS=2 -sSAFE_HEAP=1 -sSTACK_OVERFLOW_CHECK=2)
else()
  add_compile_options(-Oz)
  add_link_options(-Oz)
endif()
# A behaviour's handler that meets a missing reference throws and is stopped, as on the
# desktop: the browser build needs C++ exceptions caught too.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
add_compile_options(-Wno-unused-private-field)
# Its libc++ has only the Coroutines TS header, which clang 14 calls deprecated at every routine.
add_compile_options(-Wno-deprecated-experimental-coroutine)


function(sb_add_web_game)
  set(web ${CMAKE_CURRENT_SOURCE_DIR}/platform/web)
  add_executable(switchback
    ${CMAKE_CURRENT_SOURCE_DIR}/app/web_main.cpp ${web}/web_backend.cpp ${web}/web_storage.cpp ${web}/scaled_view.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/audio/openal_audio.cpp)
  file(GLOB gl_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/platform/gl/*.cpp)
  target_sources(switchback PRIVATE ${gl_src})
  target_include_directories(switchback PRIVATE ${SB_STB_DIR})
  target_link_libraries(switchback PRIVATE switchback_app)
  set_target_properties(switchback PROPERTIES SUFFIX ".js")
  target_link_options(switchback PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8 -sEXPORTED_FUNCTIONS=_main,_malloc,_free -sEXIT_RUNTIME=0
    -lidbfs.js -lopenal
    "--preload-file=${SB_FONT_DIR}/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    "--preload-file=${SB_FONT_DIR}/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
  # The page beside the game; CMake copies it again whenever it changes.
  configure_file(${web}/index.html ${CMAKE_CURRENT_BINARY_DIR}/index.html COPYONLY)
  configure_file(${web}/manifest.webmanifest ${CMAKE_CURRENT_BINARY_DIR}/manifest.webmanifest COPYONLY)

  # The icons are drawn by the art kit at build time: the same code built for node, run here.
  add_executable(app_icons ${PROJECT_SOURCE_DIR}/tools/app_icons.cpp)
  target_link_libraries(app_icons PRIVATE switchback_art)
  # Compiled at once from the file: this emscripten would fetch() it, which node takes for a URL.
  target_link_options(app_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0)
  set(icons icon-192.png icon-512.png icon-maskable-192.png icon-maskable-512.png apple-touch-icon.png)
  list(TRANSFORM icons PREPEND ${CMAKE_CURRENT_BINARY_DIR}/ OUTPUT_VARIABLE icon_files)
  # Node alone: the emulator line emcmake gives may carry flags this node does not take.
  set(node node)
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 node)
  endif()
  add_custom_command(OUTPUT ${icon_files}
    COMMAND ${node} $<TARGET_FILE:app_icons> ${CMAKE_CURRENT_BINARY_DIR}
    DEPENDS app_icons
    COMMENT "Drawing the app's icons")

  # The service worker names the build's version after its files, and each file gets its gzip copy.
  add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/version.txt
    COMMAND ${CMAKE_COMMAND} -DSITE=${CMAKE_CURRENT_BINARY_DIR} -DSW_TEMPLATE=${web}/sw.js.in
            -P ${PROJECT_SOURCE_DIR}/cmake/web_site.cmake
    DEPENDS switchback ${icon_files} ${web}/sw.js.in ${PROJECT_SOURCE_DIR}/cmake/web_site.cmake
            ${CMAKE_CURRENT_BINARY_DIR}/index.html ${CMAKE_CURRENT_BINARY_DIR}/manifest.webmanifest
    COMMENT "Versioning and compressing the web page's files")
  add_custom_target(web_site ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/version.txt)
endfunction()
