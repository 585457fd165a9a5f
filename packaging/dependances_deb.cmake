# Run by CPack (CPACK_PROJECT_CONFIG_FILE) as it makes the package: the libraries the game and
# its sound module link, as Debian names them, from dpkg-shlibdeps over the two files built
# (TAVREL_DEB_ELF, with a scratch folder TAVREL_DEB_ARBRE), after the packages asked for by name. CPack's own scan
# (CPACK_DEBIAN_PACKAGE_SHLIBDEPS) would find the same, but it also takes the module under
# /usr/lib for a system library and adds ldconfig calls to postinst and postrm; the module is
# only ever loaded by the game, from its own folder, so the package has no maintainer script.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
find_program(TAVREL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT TAVREL_DPKG_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps missing (package dpkg-dev): the package's dependencies "
                        "cannot be found")
endif()
# dpkg-shlibdeps runs in a source tree: an empty debian/control is one.
file(MAKE_DIRECTORY "${TAVREL_DEB_ARBRE}/debian")
file(WRITE "${TAVREL_DEB_ARBRE}/debian/control" "")
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${TAVREL_DPKG_SHLIBDEPS} -O
                        ${TAVREL_DEB_ELF}
                WORKING_DIRECTORY "${TAVREL_DEB_ARBRE}" OUTPUT_VARIABLE tavrel_sortie
                ERROR_VARIABLE tavrel_erreurs RESULT_VARIABLE tavrel_statut
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT tavrel_statut EQUAL 0 OR NOT tavrel_sortie MATCHES "shlibs:Depends=(.+)")
    message(FATAL_ERROR "dpkg-shlibdeps failed on ${TAVREL_DEB_ELF}: ${tavrel_erreurs}")
endif()
string(REGEX REPLACE "\n.*" "" tavrel_librairies "${CMAKE_MATCH_1}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${tavrel_librairies}")
