# The application icon, the files that make KTCMT a desktop program (menu
# entry, AppStream metadata, file type, manual pages), the install rules and
# the Debian package. Only ktcmt and ktcmt-export are installed; the driver,
# the screenshot tool, tests and benchmarks stay in the build folder.

include(GNUInstallDirs)

set(KTCMT_APP_ID "io.github.ktcmt.ktcmt")
set(KTCMT_HOMEPAGE "https://github.com/ktcmt/ktcmt" CACHE STRING
  "The project's home page, named in the package and the AppStream metadata")
set(KTCMT_SCREENSHOT_URL "https://raw.githubusercontent.com/ktcmt/ktcmt/main/docs/screenshot.png" CACHE STRING
  "Where software centres fetch docs/screenshot.png from")
set(KTCMT_MAINTAINER "KTCMT contributors <ktcmt@example.org>" CACHE STRING
  "The package's maintainer, name and address")
set(KTCMT_ICON_SIZES 16 22 24 32 48 64 128 256)

# The window icon, built into the program (the PNGs are rendered from
# data/icons/ktcmt.svg by scripts/render-icons.sh).
set(ktcmt_icon_pngs)
foreach(size IN LISTS KTCMT_ICON_SIZES)
  list(APPEND ktcmt_icon_pngs data/icons/hicolor/${size}x${size}/apps/ktcmt.png)
endforeach()
qt_add_resources(ktcmt_lib ktcmt_icons PREFIX /icons BASE data/icons FILES ${ktcmt_icon_pngs})
# Only the start-up needs the desktop entry's name (Wayland's app id).
set_property(SOURCE src/shell/app.cpp APPEND PROPERTY COMPILE_DEFINITIONS KTCMT_DESKTOP_ID="${KTCMT_APP_ID}")

# Files made from templates, and the compressed manual pages Debian wants.
set(ktcmt_gen ${CMAKE_BINARY_DIR}/desktop)
configure_file(data/ktcmt.desktop.in ${ktcmt_gen}/${KTCMT_APP_ID}.desktop COPYONLY)
configure_file(data/ktcmt.metainfo.xml.in ${ktcmt_gen}/${KTCMT_APP_ID}.metainfo.xml @ONLY)
configure_file(data/debian/copyright.in ${ktcmt_gen}/copyright @ONLY)
configure_file(data/debian/changelog.in ${ktcmt_gen}/changelog @ONLY)
set(ktcmt_gzipped)
foreach(page ktcmt.1 ktcmt-export.1 changelog)
  if(page STREQUAL "changelog")
    set(src ${ktcmt_gen}/changelog)
  else()
    configure_file(data/man/${page} ${ktcmt_gen}/${page} @ONLY)
    set(src ${ktcmt_gen}/${page})
  endif()
  add_custom_command(OUTPUT ${src}.gz
    COMMAND gzip -9n -c ${src} > ${src}.gz
    DEPENDS ${src}
    VERBATIM)
  list(APPEND ktcmt_gzipped ${src}.gz)
endforeach()
add_custom_target(ktcmt_desktop_files ALL DEPENDS ${ktcmt_gzipped})

install(TARGETS ktcmt ktcmt-export RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ktcmt_gen}/ktcmt.1.gz ${ktcmt_gen}/ktcmt-export.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${ktcmt_gen}/${KTCMT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ktcmt_gen}/${KTCMT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/ktcmt-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ktcmt.xml)
foreach(size IN LISTS KTCMT_ICON_SIZES)
  install(FILES data/icons/hicolor/${size}x${size}/apps/ktcmt.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES data/icons/ktcmt.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${ktcmt_gen}/copyright ${ktcmt_gen}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ktcmt)

# cpack -G DEB (or the "package" target): ktcmt_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ktcmt)
set(CPACK_PACKAGE_VENDOR "KTCMT contributors")
set(CPACK_PACKAGE_CONTACT "${KTCMT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "character creator for the Kestrel tabletop role-playing game")
set(CPACK_PACKAGE_DESCRIPTION
  "KTCMT helps a player create a character for the Kestrel tabletop role-playing
game. Picking a race rolls a complete character; skills are bought with
experience, the character is armed, languages and songs are chosen, and the
result is shown as a plain-text Japanese character sheet, ready to copy, or
written as HTML, PDF or a piece for browser game boards. The user interface
is Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": Debian keeps that section for programs in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KTCMT_HOMEPAGE}")
# The libraries come from dpkg-shlibdeps (Qt's libraries carry the xcb and
# offscreen platform plugins and the JPEG reader in Debian 12); the fonts
# standing in for the sheet's fonts, Qt's runtime plugins and Qt's Japanese
# texts (loaded at start, never linked) are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho, qt6-qpa-plugins, qt6-translations-l10n")
include(CPack)

# The real start-up's choice of folder: a copy without Characters beside it
# uses the user's data folder, the build folder its own.
add_test(NAME tool.start_folder
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/start_folder.sh
    $<TARGET_FILE:ktcmt> ${CMAKE_BINARY_DIR}/tests/start-folder-work)

# The package built, validated, installed with apt, started by an
# unprivileged user and removed again. It installs into the system, so it
# needs root (CI) and is skipped otherwise; a sanitizer build is no package.
if(NOT KTCMT_SANITIZE)
  add_test(NAME package.deb
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/package_test.sh
      ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/tests/package-work)
  set_tests_properties(package.deb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900)
endif()
