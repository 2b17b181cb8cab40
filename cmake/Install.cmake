# The install layout (GNUInstallDirs) and the Debian package CPack makes of it (`make package`):
#   bin/countertop, bin/ct-pkg                      the programs
#   lib/countertop/countertop-frontend.so           the window (SDL), opened only when wanted
#   share/countertop/                               the assets (the build tree's assets folder)
#   share/applications/<id>.desktop                 the menu entry
#   share/icons/hicolor/<N>x<N>/apps/<id>.png       the icon at the theme's sizes, and scalable/
#   share/metainfo/<id>.metainfo.xml                what software centres show
#   share/man/man6/countertop.6.gz, man1/ct-pkg.1.gz  from the programs' own --help
# A module the game opens at run time goes through ct_install_module() below.

set(CT_APP_ID "org.countertop.Countertop" CACHE STRING
  "Reverse-DNS application id: names the desktop entry, the icon and the metainfo")
set(CT_HOMEPAGE "https://countertop.org" CACHE STRING "The project's home page")
set(CT_SCREENSHOT_URL "${CT_HOMEPAGE}/docs" CACHE STRING
  "Where the pictures of docs/ are published (the metainfo's screenshots point there)")
set(CT_RELEASE_DATE "2027-01-03")
# The window names itself by the id, so a Wayland desktop matches it to its menu entry.
target_compile_definitions(countertop PRIVATE CT_APP_ID="${CT_APP_ID}")

set(CT_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(CT_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(CT_DESKTOP_OUTPUTS)

# ---- programs and assets ----------------------------------------------------------------------
install(TARGETS countertop RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET ct-pkg)
  install(TARGETS ct-pkg RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${CT_INSTALL_ASSETS_DIR})
# The README documents the flags and every control command the manual page points to.
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/countertop)

# A shared module the game loads itself (dlopen) goes to lib/countertop: ct_install_module(t)
# after this file is included. CPack's shared-library scan reads it like the programs, so its
# libraries become package dependencies too. The loader finds it at CT_MODULES_FROM_BINDIR
# from the program's own folder (give it to the loading file as a definition, the way
# CT_ASSETS_FROM_BINDIR reaches Paths.cpp); in the build tree, build it beside the program.
set(CT_INSTALL_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/countertop)
file(RELATIVE_PATH CT_MODULES_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_PREFIX}/${CT_INSTALL_MODULE_DIR})
function(ct_install_module target)
  install(TARGETS ${target} LIBRARY DESTINATION ${CT_INSTALL_MODULE_DIR})
endfunction()
if(TARGET countertop-frontend)
  ct_install_module(countertop-frontend)
  set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/app/countertop/FrontendModule.cpp APPEND PROPERTY
    COMPILE_DEFINITIONS CT_MODULES_FROM_BINDIR="${CT_MODULES_FROM_BINDIR}")
endif()

# ---- icon: the cheeseburger of the dish-layer art, at the hicolor sizes and scalable ---------
set(CT_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(CT_ICON_SVG ${CT_PACKAGING_OUT}/icons/hicolor/scalable/apps/${CT_APP_ID}.svg)
set(CT_ICON_SCRIPT ${CMAKE_SOURCE_DIR}/tools/icon/make_icon.py)
file(GLOB CT_ICON_LAYERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/art/layers/*.svg)
if(Python3_Interpreter_FOUND AND CT_RSVG_CONVERT)
  set(CT_ICON_COMMANDS)
  set(CT_ICON_PNGS)
  foreach(size ${CT_ICON_SIZES})
    set(png ${CT_PACKAGING_OUT}/icons/hicolor/${size}x${size}/apps/${CT_APP_ID}.png)
    list(APPEND CT_ICON_COMMANDS
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CT_PACKAGING_OUT}/icons/hicolor/${size}x${size}/apps
      COMMAND ${CT_RSVG_CONVERT} -w ${size} -h ${size} ${CT_ICON_SVG} -o ${png})
    list(APPEND CT_ICON_PNGS ${png})
  endforeach()
  # The window's own icon travels with the assets, so the build tree and an install both have it.
  set(CT_WINDOW_ICON ${CMAKE_BINARY_DIR}/assets/icon.png)
  add_custom_command(
    OUTPUT ${CT_ICON_SVG} ${CT_ICON_PNGS} ${CT_WINDOW_ICON}
    COMMAND ${Python3_EXECUTABLE} ${CT_ICON_SCRIPT} ${CMAKE_SOURCE_DIR}/content/art/layers ${CT_ICON_SVG}
    ${CT_ICON_COMMANDS}
    COMMAND ${CT_RSVG_CONVERT} -w 128 -h 128 ${CT_ICON_SVG} -o ${CT_WINDOW_ICON}
    DEPENDS ${CT_ICON_SCRIPT} ${CT_ICON_LAYERS}
    COMMENT "Drawing the program icon"
    VERBATIM)
  list(APPEND CT_DESKTOP_OUTPUTS ${CT_ICON_SVG} ${CT_ICON_PNGS} ${CT_WINDOW_ICON})
  install(DIRECTORY ${CT_PACKAGING_OUT}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
else()
  message(WARNING "no program icon: needs python3 and rsvg-convert (librsvg2-bin)")
endif()

# ---- desktop entry and metainfo ---------------------------------------------------------------
# Screenshots: pictures of docs/ by name, with the words the README gives them. The first is
# the one software centres show first.
set(CT_SCREENSHOTS
  "level-burger-bar-busy|The burger bar in a busy level: patties on the griddles, a guest ordering a burger and a cola"
  "level-dessert-cafe-busy|The dessert café: ovens, creams, toppings and cups of milky tea"
  "main-screen|The main screen"
  "result-won|A level won: star, keys, sales, tips and the level box"
  "decoration|The burger bar's dining hall with every decoration done")
set(CT_METAINFO_SCREENSHOTS "")
set(kind " type=\"default\"")
foreach(entry ${CT_SCREENSHOTS})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 picture)
  list(GET parts 1 caption)
  string(APPEND CT_METAINFO_SCREENSHOTS
    "    <screenshot${kind}>\n"
    "      <caption>${caption}</caption>\n"
    "      <image>${CT_SCREENSHOT_URL}/${picture}.png</image>\n"
    "    </screenshot>\n")
  set(kind "")
endforeach()
string(STRIP "${CT_METAINFO_SCREENSHOTS}" CT_METAINFO_SCREENSHOTS)
set(CT_METAINFO_SCREENSHOTS "    ${CT_METAINFO_SCREENSHOTS}")

set(CT_DESKTOP_FILE ${CT_PACKAGING_OUT}/${CT_APP_ID}.desktop)
set(CT_METAINFO_FILE ${CT_PACKAGING_OUT}/${CT_APP_ID}.metainfo.xml)
configure_file(${CT_PACKAGING_DIR}/countertop.desktop.in ${CT_DESKTOP_FILE} @ONLY)
configure_file(${CT_PACKAGING_DIR}/countertop.metainfo.xml.in ${CT_METAINFO_FILE} @ONLY)
install(FILES ${CT_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CT_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# ---- manual pages, written from the programs' --help and --version ---------------------------
find_program(CT_HELP2MAN help2man)
find_program(CT_GZIP gzip)
function(ct_manual_page target section name)
  if(NOT TARGET ${target})
    return()
  endif()
  set(page ${CT_PACKAGING_OUT}/man/${target}.${section})
  set(extra ${CT_PACKAGING_DIR}/${target}.h2m)
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CT_PACKAGING_OUT}/man
    COMMAND ${CT_HELP2MAN} --no-info --section=${section} --name=${name} --include=${extra}
            --output=${page} $<TARGET_FILE:${target}>
    COMMAND ${CT_GZIP} -9nf ${page}
    DEPENDS ${target} ${extra}
    COMMENT "Writing the manual page ${target}(${section})"
    VERBATIM)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  set(CT_DESKTOP_OUTPUTS ${CT_DESKTOP_OUTPUTS} ${page}.gz PARENT_SCOPE)
endfunction()
if(CT_HELP2MAN AND CT_GZIP)
  ct_manual_page(countertop 6 "restaurant time-management cooking game")
  ct_manual_page(ct-pkg 1 "build, check and inspect Countertop content packages")
else()
  message(WARNING "no manual pages: needs help2man")
endif()

add_custom_target(desktop_files ALL DEPENDS ${CT_DESKTOP_OUTPUTS})

# ---- the Debian package -----------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME countertop)
set(CPACK_PACKAGE_VENDOR "The Countertop developers")
set(CT_MAINTAINER "The Countertop developers <countertop@countertop.org>" CACHE STRING
  "The Debian package's maintainer")
set(CPACK_PACKAGE_CONTACT "${CT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "restaurant time-management cooking game")
set(CPACK_PACKAGE_DESCRIPTION
  "Guests sit at the bar counter and order burgers, hot dogs, cakes, milky tea, snacks and \
drinks; you tap stations and guests, and the cook walks there in tap order, cooks, assembles \
and serves before patience runs out. Between levels you upgrade the kitchen, decorate the \
restaurant and unlock a second one. Runs in a window or headless (automation, a bot).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CT_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the linked libraries: the text face is found through fontconfig's fc-match and must
# write Chinese, which no library dependency brings; libcurl is opened at the first web request
# (engine/io/Http.cpp), so the linker does not name it either (7.85 has the protocol lists).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fontconfig, fonts-wqy-microhei | fonts-noto-cjk, libcurl4 (>= 7.85.0)")
include(CPack)
