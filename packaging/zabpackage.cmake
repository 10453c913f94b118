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
# The package and its release: the manual page, the changelog and the
# AppStream file take them from here.
set(CPACK_PACKAGE_NAME zab)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The first package of each version; a package's own fixes count up.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(ZAB_DEBIAN_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
set(CPACK_PACKAGE_VENDOR "ZAB maintainers")
set(CPACK_PACKAGE_CONTACT "ZAB maintainers <maintainers@users.noreply.c-seed-388101b5.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Browser dedicated to X")
set(ZAB_RELEASE_DATE 2026-12-15)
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
configure_file(${CMAKE_SOURCE_DIR}/packaging/${ZAB_APP_ID}.metainfo.xml
  ${CMAKE_BINARY_DIR}/${ZAB_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${ZAB_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page, made from --help of the program just built.
find_program(ZAB_HELP2MAN help2man)
if(ZAB_HELP2MAN)
  set(ZAB_MANPAGE ${CMAKE_BINARY_DIR}/ZAB.1)
  add_custom_command(OUTPUT ${ZAB_MANPAGE} ${ZAB_MANPAGE}.gz
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            ${ZAB_HELP2MAN} --no-info --section=1 --name=${CPACK_PACKAGE_DESCRIPTION_SUMMARY}
            --version-string=${PROJECT_VERSION}
            --output=${ZAB_MANPAGE} $<TARGET_FILE:ZAB>
    COMMAND gzip -9nf -k ${ZAB_MANPAGE}
    DEPENDS ZAB VERBATIM)
  add_custom_target(zab_manpage ALL DEPENDS ${ZAB_MANPAGE}.gz)
  # Named after the command on PATH, which it describes.
  install(FILES ${ZAB_MANPAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 RENAME zab.1.gz)
else()
  message(WARNING "help2man not found: no manual page is installed")
endif()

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

# What Debian asks of every package's documentation folder: the licences of
# what it holds (the dictionary's notices when it ships one) and a changelog.
set(ZAB_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
set(ZAB_COPYRIGHT ${CMAKE_BINARY_DIR}/copyright)
file(READ ${CMAKE_SOURCE_DIR}/packaging/copyright copyright)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/packaging/copyright)
if(ZAB_HAVE_DICTIONARY)
  file(READ ${CMAKE_SOURCE_DIR}/packaging/copyright.dictionary paragraph)
  file(READ ${ZAB_HUNSPELL_COPYRIGHT} notices)
  # A licence text of the format: each line indented, empty lines a dot.
  string(REGEX REPLACE "[ \t]+\n" "\n" notices "${notices}")
  string(STRIP "${notices}" notices)
  string(REPLACE "\n" "\n " notices " ${notices}")
  string(REPLACE "\n \n" "\n .\n" notices "${notices}")
  string(REPLACE "\n \n" "\n .\n" notices "${notices}")
  string(REPLACE "\n\nLicense: Expat" "\n\n${paragraph}License: Expat" copyright "${copyright}")
  string(APPEND copyright "\nLicense: SCOWL\n${notices}\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/packaging/copyright.dictionary ${ZAB_HUNSPELL_COPYRIGHT})
endif()
file(WRITE ${ZAB_COPYRIGHT} "${copyright}")
install(FILES ${ZAB_COPYRIGHT} DESTINATION ${ZAB_DOC_DIR})

# The changelog's newest entry is this version, dated as its release.
execute_process(COMMAND date -u -R -d "${ZAB_RELEASE_DATE} 00:00:00"
  OUTPUT_VARIABLE ZAB_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.Debian ${CMAKE_BINARY_DIR}/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.Debian.gz
  COMMAND gzip -9nf -k ${CMAKE_BINARY_DIR}/changelog.Debian
  DEPENDS ${CMAKE_BINARY_DIR}/changelog.Debian VERBATIM)
add_custom_target(zab_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.Debian.gz)
install(FILES ${CMAKE_BINARY_DIR}/changelog.Debian.gz DESTINATION ${ZAB_DOC_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${CPACK_PACKAGE_NAME})

# The Debian package: cpack -G DEB in the build folder.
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
# The user interface is Japanese, Qt's own dialogs too with its translations;
# links may go to the system's browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-translations-l10n, xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
