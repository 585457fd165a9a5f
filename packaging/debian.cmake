# The Debian package: `cpack -G DEB` in a build configured with -DTAVREL_DEBIAN_PACKAGE=ON
# (packaging/build-deb.sh) makes tavrel_<version>_amd64.deb. The game goes to /usr/games, its
# sound module to /usr/lib/tavrel (../lib/tavrel from the game), the rest to /usr/share; the
# players' records go to their own data folder, as /usr/games cannot be written.

# Compressed as Debian wants, without a time stamp so that two builds give the same bytes.
set(TAVREL_DEB_DIR ${CMAKE_CURRENT_BINARY_DIR}/packaging/deb)
file(MAKE_DIRECTORY ${TAVREL_DEB_DIR})
foreach(fichier tavrel.6 changelog)
    execute_process(COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/${fichier}
                    OUTPUT_FILE ${TAVREL_DEB_DIR}/${fichier}.gz COMMAND_ERROR_IS_FATAL ANY)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${CMAKE_CURRENT_LIST_DIR}/${fichier})
endforeach()
install(FILES ${TAVREL_DEB_DIR}/tavrel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${TAVREL_DEB_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tavrel)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tavrel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER
    "Tavrel maintainers <maintainers@users.noreply.c-seed-aedd3e3a.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The fonts the layout is drawn with, and Qt's French catalogue for its own texts (standard menus
# and buttons), are asked for by name; the libraries come from the executable and the module,
# through dpkg-shlibdeps when CPack runs (dependances_deb.cmake), not through CPack's own scan.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/packaging/dependances_deb.cmake
     CONTENT "set(TAVREL_DEB_ELF \"$<TARGET_FILE:tavrel>;$<TARGET_FILE:tavrel_sound_pulse>\")
set(TAVREL_DEB_ARBRE \"${TAVREL_DEB_DIR}/shlibdeps\")
include(\"${CMAKE_CURRENT_LIST_DIR}/dependances_deb.cmake\")
")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/packaging/dependances_deb.cmake)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "find the hidden colour code (a game in French)")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tavrel is a single-player game of the hidden colour code, in French. The
computer draws a secret code of four, five or six pegs from six colours; drag
colours onto the holes of the open row, and the game tells how many pegs are
well placed and how many are of a right colour in a wrong place.

Three levels, points for every row and a champion per level, kept between
games in each player's own data folder.")
include(CPack)
