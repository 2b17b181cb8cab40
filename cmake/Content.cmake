# Built-in copies of the content under the build tree's streaming-assets folder, and a content
# delivery folder that any static web server can serve. See content/README.md for the layout.
if(NOT TARGET ct-pkg)
  return()
endif()

set(CT_CONTENT_DIR ${CMAKE_SOURCE_DIR}/content)
set(CT_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
set(CT_CDN_BASE ct)  # the content base endpoint is http://<server>/ct
set(CT_CDN_DIR ${CMAKE_BINARY_DIR}/cdn/${CT_CDN_BASE}/zh_android)

# The package version decides the paths; re-run the configuration when it changes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CT_CONTENT_DIR}/game.json)
file(READ ${CT_CONTENT_DIR}/game.json CT_GAME_JSON)
string(JSON CT_PKGVER GET "${CT_GAME_JSON}" pkg pkgver)

file(GLOB CT_TABLES CONFIGURE_DEPENDS ${CT_CONTENT_DIR}/tables/*.json)
set(CT_BUILTIN_PKG ${CT_ASSETS_DIR}/zh_android/pkg/${CT_PKGVER}/pkg.data)
set(CT_CDN_PKG ${CT_CDN_DIR}/pkg/${CT_PKGVER}/pkg.data)

# The content rules (ct-pkg check) run before the package is written: bad content fails the build.
file(GLOB CT_RESTAURANT_PREFABS CONFIGURE_DEPENDS ${CT_CONTENT_DIR}/prefabs/restaurants/*.json)
add_custom_command(
  OUTPUT ${CT_BUILTIN_PKG} ${CT_CDN_PKG}
  COMMAND $<TARGET_FILE:ct-pkg> check ${CT_CONTENT_DIR}/game.json ${CT_CONTENT_DIR}/tables
          --sprites ${CT_CONTENT_DIR}/foodSpriteName.json --art ${CT_CONTENT_DIR}/art
          --prefabs ${CT_CONTENT_DIR}/prefabs
  COMMAND $<TARGET_FILE:ct-pkg> build ${CT_CONTENT_DIR}/game.json ${CT_CONTENT_DIR}/tables
          ${CT_BUILTIN_PKG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CT_CDN_DIR}/pkg/${CT_PKGVER}
  COMMAND ${CMAKE_COMMAND} -E copy ${CT_BUILTIN_PKG} ${CT_CDN_PKG}
  DEPENDS ct-pkg ${CT_CONTENT_DIR}/game.json ${CT_TABLES} ${CT_CONTENT_DIR}/foodSpriteName.json
          ${CT_RESTAURANT_PREFABS}
  COMMENT "Checking and building content package ${CT_PKGVER}"
  VERBATIM)

set(CT_BUILTIN_TEXTS ${CT_ASSETS_DIR}/text/game.json ${CT_ASSETS_DIR}/text/foodSpriteName.json
    ${CT_ASSETS_DIR}/content-settings.json ${CT_CDN_DIR}/game.json)
add_custom_command(
  OUTPUT ${CT_BUILTIN_TEXTS}
  COMMAND $<TARGET_FILE:ct-pkg> config ${CT_CONTENT_DIR}/game.json
  COMMAND ${CMAKE_COMMAND} -E copy ${CT_CONTENT_DIR}/game.json ${CT_ASSETS_DIR}/text/game.json
  COMMAND ${CMAKE_COMMAND} -E copy ${CT_CONTENT_DIR}/foodSpriteName.json
          ${CT_ASSETS_DIR}/text/foodSpriteName.json
  COMMAND ${CMAKE_COMMAND} -E copy ${CT_CONTENT_DIR}/content-settings.json
          ${CT_ASSETS_DIR}/content-settings.json
  COMMAND ${CMAKE_COMMAND} -E copy ${CT_CONTENT_DIR}/game.json ${CT_CDN_DIR}/game.json
  DEPENDS ct-pkg ${CT_CONTENT_DIR}/game.json ${CT_CONTENT_DIR}/foodSpriteName.json
          ${CT_CONTENT_DIR}/content-settings.json
  COMMENT "Copying built-in configuration texts"
  VERBATIM)

add_custom_target(content ALL DEPENDS ${CT_BUILTIN_PKG} ${CT_CDN_PKG} ${CT_BUILTIN_TEXTS})

# Prefabs, the localisation table and animations are copied as they are.
file(GLOB_RECURSE CT_PLAIN_CONTENT CONFIGURE_DEPENDS
  ${CT_CONTENT_DIR}/prefabs/*.json ${CT_CONTENT_DIR}/text/*.txt ${CT_CONTENT_DIR}/anim/*.json)
set(CT_PLAIN_STAMP ${CMAKE_BINARY_DIR}/content-plain.stamp)
add_custom_command(
  OUTPUT ${CT_PLAIN_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CT_ASSETS_DIR}/prefabs ${CT_ASSETS_DIR}/anim
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CT_ASSETS_DIR}/prefabs ${CT_ASSETS_DIR}/anim
          ${CT_ASSETS_DIR}/text
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CT_CONTENT_DIR}/prefabs ${CT_ASSETS_DIR}/prefabs
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CT_CONTENT_DIR}/text ${CT_ASSETS_DIR}/text
  COMMAND bash -c "[ ! -d '${CT_CONTENT_DIR}/anim' ] || cp -r '${CT_CONTENT_DIR}/anim/.' '${CT_ASSETS_DIR}/anim/'"
  COMMAND ${CMAKE_COMMAND} -E touch ${CT_PLAIN_STAMP}
  DEPENDS ${CT_PLAIN_CONTENT}
  COMMENT "Copying prefabs, texts and animations"
  VERBATIM)
add_custom_target(content_plain ALL DEPENDS ${CT_PLAIN_STAMP})
