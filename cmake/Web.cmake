# The browser build (emscripten; scripts/build-web drives it). The libraries come from the
# prefix that script fills; the assets from a native build of the content tools (CT_HOST_ASSETS).
# Only the game and its front end are built: the control interface, ct-pkg, tests and
# benchmarks stay desktop-only.
set(CT_WEB_PREFIX "" CACHE PATH "Prefix holding the browser builds of the libraries")
set(CT_HOST_ASSETS "" CACHE PATH "The assets folder of a native build")
set(CT_WEB_FONT "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH
  "The font bundled with the page")
if(NOT CT_WEB_PREFIX OR NOT IS_DIRECTORY "${CT_HOST_ASSETS}")
  message(FATAL_ERROR "the browser build needs CT_WEB_PREFIX and CT_HOST_ASSETS (scripts/build-web)")
endif()

set(CT_WEB_DIR ${CMAKE_SOURCE_DIR}/web)
# Coroutines as the toolchain's compiler knows them (symmetric transfer needs tail calls), and
# the stand-ins for the parts of the C++ library it lacks, on this build's include path alone.
set(CT_WEB_COMPILE -fexceptions -fcoroutines-ts -mtail-call -Wno-deprecated-experimental-coroutine)

set(CT_WEB_LIBS)
foreach(lib SDL2_ttf freetype SDL2_image png16 SDL2_mixer SDL2 lzma z)
  find_library(CT_WEB_LIB_${lib} NAMES ${lib} lib${lib}.a PATHS ${CT_WEB_PREFIX}/lib
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  list(APPEND CT_WEB_LIBS ${CT_WEB_LIB_${lib}})
endforeach()

# The engine and the game as on the desktop: two libraries, the engine compiled against an
# include tree that holds only itself. The page's fetch stands in for libcurl.
file(GLOB_RECURSE CT_ENGINE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/engine/*.cpp)
list(FILTER CT_ENGINE_SOURCES EXCLUDE REGEX "/src/engine/io/Http\\.cpp$")
list(APPEND CT_ENGINE_SOURCES ${CMAKE_SOURCE_DIR}/src/web/HttpFetch.cpp)
add_library(countertop_engine STATIC ${CT_ENGINE_SOURCES})
set(CT_ENGINE_INCLUDE ${CMAKE_BINARY_DIR}/include-engine)
file(MAKE_DIRECTORY ${CT_ENGINE_INCLUDE})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/engine ${CT_ENGINE_INCLUDE}/engine SYMBOLIC)
target_include_directories(countertop_engine PRIVATE ${CT_ENGINE_INCLUDE}
  INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_include_directories(countertop_engine SYSTEM BEFORE PUBLIC ${CT_WEB_DIR}/shims
  ${CT_WEB_PREFIX}/include ${CT_WEB_PREFIX}/include/SDL2)
target_compile_options(countertop_engine PUBLIC ${CT_WEB_COMPILE})
target_compile_definitions(countertop_engine PUBLIC
  CT_VERSION="${PROJECT_VERSION}"
  CT_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  CT_BUILD_ASSETS_DIR="/assets"
  CT_ASSETS_FROM_BINDIR="../assets")

file(GLOB_RECURSE CT_GAME_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/game/*.cpp)
add_library(countertop_game STATIC ${CT_GAME_SOURCES})
target_include_directories(countertop_game PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(countertop_game PUBLIC countertop_engine)

file(GLOB_RECURSE CT_FRONTEND_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/frontend/*.cpp)
add_library(countertop_frontend STATIC ${CT_FRONTEND_SOURCES})
target_link_libraries(countertop_frontend PUBLIC countertop_game countertop_engine)
target_compile_definitions(countertop_frontend PUBLIC CT_HAVE_FRONTEND=1)
get_filename_component(CT_WEB_FONT_NAME ${CT_WEB_FONT} NAME)
target_compile_definitions(countertop_frontend PUBLIC CT_WEB_FONT_PATH="/fonts/${CT_WEB_FONT_NAME}")

add_executable(countertop ${CMAKE_SOURCE_DIR}/src/web/main.cpp)
target_link_libraries(countertop PRIVATE countertop_frontend ${CT_WEB_LIBS} idbfs.js)
set_target_properties(countertop PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(countertop PRIVATE -fexceptions -mtail-call
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sFETCH=1 -sEXIT_RUNTIME=0
  "-sEXPORTED_RUNTIME_METHODS=[FS,ccall]"
  --pre-js ${CT_WEB_DIR}/pre.js --js-library ${CT_WEB_DIR}/library.js
  "SHELL:--preload-file ${CT_HOST_ASSETS}@/assets"
  "SHELL:--preload-file ${CT_WEB_FONT}@/fonts/${CT_WEB_FONT_NAME}")
# assets.stamp: scripts/build-web changes it when the assets change, so the package is made again.
if(NOT EXISTS ${CMAKE_BINARY_DIR}/assets.stamp)
  file(WRITE ${CMAKE_BINARY_DIR}/assets.stamp "")
endif()
set_property(TARGET countertop APPEND PROPERTY LINK_DEPENDS ${CT_WEB_DIR}/pre.js
  ${CT_WEB_DIR}/library.js ${CMAKE_BINARY_DIR}/assets.stamp)

add_custom_command(TARGET countertop POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CT_WEB_DIR}/index.html ${CMAKE_BINARY_DIR}/index.html)
