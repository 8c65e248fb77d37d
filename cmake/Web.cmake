# The browser build (scripts/web configures it with emcmake): the same engine, game and platform
# code as the desktop, with the browser's entry point and services (src/platform/web) in place of
# the desktop ones, linked against SDL2, SDL2_image, SDL2_ttf, SDL2_mixer and SQLite built for the
# browser. Output in ${CMAKE_BINARY_DIR}/dist: index.html, paperdoll.js/.wasm and the data
# packages (paperdoll-start.data: all but the atlas pages the first screens do not show;
# paperdoll-pages.data: the rest, fetched while the player is on the first screens).

set(PD_WEB_PREFIX "" CACHE PATH "Libraries built for the browser (scripts/web)")
set(PD_WEB_BAKED "" CACHE PATH "The desktop build's baked atlas folder (build/release/baked)")
if(NOT EXISTS ${PD_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "PD_WEB_PREFIX (${PD_WEB_PREFIX}) holds no browser libraries: build with scripts/web")
endif()
if(NOT EXISTS ${PD_WEB_BAKED}/atlas.json)
  message(FATAL_ERROR "PD_WEB_BAKED (${PD_WEB_BAKED}) holds no baked atlas: build with scripts/web")
endif()
set(PD_WEB_DIST ${CMAKE_BINARY_DIR}/dist)
set(PD_WEB_DIR ${CMAKE_SOURCE_DIR}/src/platform/web)

# C++ exceptions are caught (the driver answers a bad request with an error, JSON parsing throws).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

add_library(pd_warnings INTERFACE)
target_compile_options(pd_warnings INTERFACE -Wall -Wextra -Wno-missing-field-initializers -Wno-deprecated-experimental-coroutine)

add_library(pd_web_libs INTERFACE)
target_include_directories(pd_web_libs SYSTEM INTERFACE ${PD_WEB_PREFIX}/include ${PD_WEB_PREFIX}/include/SDL2
                                                        ${PD_WEB_PREFIX}/include/stb)
target_link_libraries(pd_web_libs INTERFACE
  ${PD_WEB_PREFIX}/lib/libSDL2_ttf.a ${PD_WEB_PREFIX}/lib/libfreetype.a ${PD_WEB_PREFIX}/lib/libSDL2_mixer.a
  ${PD_WEB_PREFIX}/lib/libSDL2_image.a ${PD_WEB_PREFIX}/lib/libSDL2.a ${PD_WEB_PREFIX}/lib/libsqlite3.a)

function(pd_glob out)
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${_files} PARENT_SCOPE)
endfunction()

pd_glob(ENGINE_SOURCES src/engine/*.cpp)
add_library(pd_engine STATIC ${ENGINE_SOURCES})
target_include_directories(pd_engine PUBLIC src)
target_link_libraries(pd_engine PUBLIC pd_web_libs PRIVATE pd_warnings)

# The platform layer: the desktop's SDL, SQLite and test services, less what the browser does its
# own way (entry point and loop, folder lock, HTTP, gallery, URL opener, analytics file).
pd_glob(PLATFORM_SOURCES src/platform/*.cpp)
list(FILTER PLATFORM_SOURCES EXCLUDE REGEX
     "/platform/(AppMain|DataFolderLock|desktop/CurlHttpClient|desktop/DesktopGallery|desktop/DesktopUrlOpener|desktop/JsonlAnalyticsService)\\.cpp$")
add_library(pd_platform STATIC ${PLATFORM_SOURCES})
target_link_libraries(pd_platform PUBLIC pd_engine PRIVATE pd_warnings)

pd_glob(GAME_SOURCES src/core/*.cpp src/ui/*.cpp src/dollmaker/*.cpp src/decoration/*.cpp
        src/battle/*.cpp src/rewards/*.cpp src/ads/*.cpp src/services/*.cpp src/game/*.cpp)
add_library(pd_game_lib STATIC ${GAME_SOURCES})
target_link_libraries(pd_game_lib PUBLIC pd_engine PRIVATE pd_warnings)

add_executable(paperdoll src/main.cpp)
# Components register themselves from their own files: the game library is linked whole.
target_link_libraries(paperdoll PRIVATE -Wl,--whole-archive pd_game_lib -Wl,--no-whole-archive pd_platform pd_warnings)
set_target_properties(paperdoll PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PD_WEB_DIST} SUFFIX ".js")
target_link_options(paperdoll PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sMAXIMUM_MEMORY=2GB
  -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=1
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sENVIRONMENT=web -sEXIT_RUNTIME=0
  "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','cwrap','UTF8ToString','addRunDependency','removeRunDependency']"
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free','_htons','_ntohs']"
  # What SDL's browser code calls (emscripten's own SDL port adds the same); from a file, as
  # the names start with '$'.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl_library_funcs.json"
  --pre-js ${PD_WEB_DIR}/pre.js)
set_property(TARGET paperdoll APPEND PROPERTY LINK_DEPENDS ${PD_WEB_DIR}/pre.js)
file(WRITE ${CMAKE_BINARY_DIR}/sdl_library_funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")

# --- data packages --------------------------------------------------------------------------
# The player's files: layouts, texts, catalogue, sounds, the font, the atlas pages (quick pages
# only: smaller once compressed than the PNGs, and read without decoding).
find_file(PD_WEB_FONT_REGULAR Comfortaa-Regular.ttf PATHS /usr/share/fonts/truetype/comfortaa NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_file(PD_WEB_FONT_BOLD Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT PD_WEB_FONT_REGULAR OR NOT PD_WEB_FONT_BOLD)
  message(FATAL_ERROR "Comfortaa is not installed (Debian: fonts-comfortaa)")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(PD_FILE_PACKAGER ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py)
if(NOT EXISTS ${PD_FILE_PACKAGER})
  set(PD_FILE_PACKAGER /usr/share/emscripten/tools/file_packager.py)
endif()
file(GLOB_RECURSE PD_WEB_ASSET_FILES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/assets/layouts/* ${CMAKE_SOURCE_DIR}/assets/text/* ${CMAKE_SOURCE_DIR}/assets/catalogue/*
     ${CMAKE_SOURCE_DIR}/assets/anim/* ${CMAKE_SOURCE_DIR}/assets/audio/*)
add_custom_command(
  OUTPUT ${PD_WEB_DIST}/paperdoll-start.data ${PD_WEB_DIST}/paperdoll-start.js
         ${PD_WEB_DIST}/paperdoll-pages.data ${PD_WEB_DIST}/paperdoll-pages.js
  COMMAND ${Python3_EXECUTABLE} ${PD_WEB_DIR}/pack.py --packager ${PD_FILE_PACKAGER}
          --assets ${CMAKE_SOURCE_DIR}/assets --baked ${PD_WEB_BAKED} --fonts ${PD_WEB_FONT_REGULAR} ${PD_WEB_FONT_BOLD}
          --start-groups ui,doll --out ${PD_WEB_DIST}
  DEPENDS ${PD_WEB_DIR}/pack.py ${PD_WEB_BAKED}/atlas.json ${PD_WEB_ASSET_FILES}
  COMMENT "Packing the game's files for the browser"
  VERBATIM)
add_custom_target(pd_web_data ALL DEPENDS ${PD_WEB_DIST}/paperdoll-start.data ${PD_WEB_DIST}/paperdoll-pages.data)

# The page and gzip copies for the server.
configure_file(${PD_WEB_DIR}/index.html ${PD_WEB_DIST}/index.html COPYONLY)
add_custom_target(pd_web_gzip ALL
  COMMAND ${Python3_EXECUTABLE} ${PD_WEB_DIR}/pack.py --gzip ${PD_WEB_DIST}
  DEPENDS paperdoll pd_web_data
  COMMENT "Compressing the browser build"
  VERBATIM)
