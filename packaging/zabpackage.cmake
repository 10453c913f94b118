# Included at the end of the top-level CMakeLists.txt: what `cmake --install`
# puts where, and the Debian package built from the same rules (cpack -G DEB).
#
# The program lives in a folder of its own, <prefix>/lib/zab, with whatever it
# needs beside it: add such files and folders to ZAB_PROGRAM_FILES and
# ZAB_PROGRAM_DIRECTORIES before this file is included. Installed under /usr
# it keeps its data in the user's XDG folders; installed into a folder the user
# can write (cmake --install build --prefix ~/.local) it keeps them beside
# itself, like a copied build.

include(GNUInstallDirs)
set(ZAB_INSTALL_DIR lib/zab)
set(ZAB_APP_ID io.github.zab.ZAB)

install(TARGETS ZAB RUNTIME DESTINATION ${ZAB_INSTALL_DIR})
if(ZAB_PROGRAM_FILES)
  install(FILES ${ZAB_PROGRAM_FILES} DESTINATION ${ZAB_INSTALL_DIR})
endif()
if(ZAB_PROGRAM_DIRECTORIES)
  install(DIRECTORY ${ZAB_PROGRAM_DIRECTORIES} DESTINATION ${ZAB_INSTALL_DIR})
endif()

# The launcher on PATH: a relative link, right under any prefix. The program
# finds its folder through its real path, not through the link.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launcher)
file(CREATE_LINK ../${ZAB_INSTALL_DIR}/ZAB ${CMAKE_BINARY_DIR}/launcher/zab SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/launcher/zab DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${CMAKE_SOURCE_DIR}/packaging/zab.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${ZAB_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons: every size rendered from the one drawing when the build has a
# renderer; otherwise the drawing and the program's own 64-pixel icon.
set(ZAB_ICON_SVG ${CMAKE_SOURCE_DIR}/settings/icons/zab.svg)
set(ZAB_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${ZAB_ICON_SVG} DESTINATION ${ZAB_ICON_DIR}/scalable/apps)
find_program(ZAB_RSVG_CONVERT rsvg-convert)
if(ZAB_RSVG_CONVERT)
  set(icons)
  foreach(size 16 22 24 32 48 64 128 256 512)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/zab.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${ZAB_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${ZAB_ICON_SVG}
      DEPENDS ${ZAB_ICON_SVG} VERBATIM)
    list(APPEND icons ${png})
    install(FILES ${png} DESTINATION ${ZAB_ICON_DIR}/${size}x${size}/apps)
  endforeach()
  add_custom_target(zab_icons ALL DEPENDS ${icons})
else()
  message(WARNING "rsvg-convert (librsvg2-bin) not found: only the 64-pixel and scalable icons are installed")
  install(FILES ${CMAKE_SOURCE_DIR}/settings/icons/zab.png DESTINATION ${ZAB_ICON_DIR}/64x64/apps)
endif()

# The Debian package: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME zab)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ZAB maintainers")
set(CPACK_PACKAGE_CONTACT "ZAB maintainers <maintainers@users.noreply.c-seed-388101b5.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Browser dedicated to X")
set(CPACK_PACKAGE_DESCRIPTION
  "ZAB shows the sections of the web service X as tabs in one window, each with\n"
  "its own embedded Chromium browser (Qt WebEngine), with a function-key bar,\n"
  "page scripts that adjust X's pages and unread badges.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
# The libraries it links, found by dpkg-shlibdeps (dpkg-dev); the window
# system plugin is only a recommendation of Qt's, but no window opens without it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The user interface is Japanese; links may go to the system's browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
