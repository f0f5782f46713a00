# How the game installs (`cmake --install <build> --prefix <folder>`) and packs into a Debian package
# (`cpack --preset release`): the executable in bin/, the shipped data in share/ballpush/, and the
# desktop entry, icons, AppStream metadata and the level-set file type where desktops look for them. The installed game finds
# its data at ../share/ballpush/ from its own folder, so the prefix is free.
include(GNUInstallDirs)

set(BALLPUSH_APP_ID "io.github.ballpush.ballpush" CACHE STRING "Desktop and AppStream id of the game")
set(BALLPUSH_HOMEPAGE "https://github.com/ballpush/ballpush" CACHE STRING "The game's home page")
set(BALLPUSH_SCREENS_URL "${BALLPUSH_HOMEPAGE}/raw/main/docs/screens/"
    CACHE STRING "Where the screenshots of docs/screens are published, ending in '/'")

install(TARGETS ballpush RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(sub IN ITEMS Levels Skins Voice Help)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/${sub} DESTINATION ${CMAKE_INSTALL_DATADIR}/ballpush)
endforeach()

set(BALLPUSH_DESKTOP_FILE ${CMAKE_BINARY_DIR}/packaging/${BALLPUSH_APP_ID}.desktop)
set(BALLPUSH_METAINFO_FILE ${CMAKE_BINARY_DIR}/packaging/${BALLPUSH_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/ballpush.desktop.in ${BALLPUSH_DESKTOP_FILE} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/ballpush.metainfo.xml.in ${BALLPUSH_METAINFO_FILE} @ONLY)
install(FILES ${BALLPUSH_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BALLPUSH_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The level-set file type, named in the desktop entry's MimeType so that file managers offer the game.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/ballpush-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${BALLPUSH_APP_ID}.xml)
# Drawn by tools/icons/make_icons.py.
foreach(size IN ITEMS 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/ballpush-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${BALLPUSH_APP_ID}.png)
endforeach()

# The Debian package. Library dependencies are found by dpkg-shlibdeps; the rest is what the game
# opens at run time: SDL2_mixer (loaded when the audio device is opened), the window font, the MIDI
# sound font and the help page's opener.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ballpush)
set(CPACK_PACKAGE_VENDOR "The ballpush developers")
set(BALLPUSH_MAINTAINER "The ballpush developers <ballpush@localhost>"
    CACHE STRING "The Debian package's maintainer")
set(CPACK_PACKAGE_CONTACT ${BALLPUSH_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "box-pushing puzzle game with skins")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "A single-player puzzle game: a keeper pushes balls into holes on a walled grid.\n"
       "Named players continue where they stopped; level sets, skins and music of one's own\n"
       "are added to one's data folder. The interface speaks English and Polish.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${BALLPUSH_HOMEPAGE})
set(CPACK_PACKAGE_INSTALL_DIRECTORY ballpush)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-mixer-2.0-0 (>= 2.6.0), fonts-dejavu-core, timgm6mb-soundfont | fluid-soundfont-gm")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
