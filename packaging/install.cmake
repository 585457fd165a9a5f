# Installation. By default for the current user (~/.local): the game keeps TAVREL.INI beside its
# executable there. TAVREL_DEBIAN_PACKAGE lays it out for a system package instead
# (packaging/debian.cmake), where players keep their records in their own data folder.
option(TAVREL_DEBIAN_PACKAGE "Install as a Debian package: /usr/games, man page, no uninstall list"
       OFF)
if(TAVREL_DEBIAN_PACKAGE)
    set(CMAKE_INSTALL_BINDIR games)
endif()
include(GNUInstallDirs)

if(TARGET tavrel)
    install(TARGETS tavrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The sound back-end module, which the game looks for in ../lib/tavrel from its own folder
# (always "lib": the game's own folder, not the system's multiarch one; /usr/games/../lib/tavrel
# is /usr/lib/tavrel).
if(TARGET tavrel_sound_qt)
    # Loaded, never run: not executable, as Debian wants of shared objects.
    install(TARGETS tavrel_sound_qt LIBRARY DESTINATION lib/tavrel
            PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()

# The menu entry starts the executable by its full path: a per-user bin folder made by this
# install only joins PATH at the next login. The path is the one of this install (its prefix
# may be given to cmake --install), so the entry is written when installing.
install(CODE "set(TAVREL_DESKTOP_SOURCE \"${CMAKE_CURRENT_LIST_DIR}/tavrel.desktop\")
              set(TAVREL_DESKTOP_ENTRY \"${CMAKE_CURRENT_BINARY_DIR}/packaging/tavrel.desktop\")
              set(TAVREL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/desktop_entry.cmake)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/tavrel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/io.github.tavrel.Tavrel.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
    set(icon ${PROJECT_SOURCE_DIR}/resources/images/tavrel-${size}.png)
    if(EXISTS ${icon})
        install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME tavrel.png)
    endif()
endforeach()

if(TAVREL_DEBIAN_PACKAGE)
    include(${CMAKE_CURRENT_LIST_DIR}/debian.cmake)
else()
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/tavrel.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    # The uninstall script and the list of what this install put in place, so that uninstalling
    # needs neither the sources nor the build folder: <prefix>/share/tavrel/uninstall.sh.
    install(PROGRAMS ${PROJECT_SOURCE_DIR}/scripts/uninstall.sh
            DESTINATION ${CMAKE_INSTALL_DATADIR}/tavrel)
    install(CODE "set(TAVREL_UNINSTALL_LIST \"${CMAKE_INSTALL_DATADIR}/tavrel/install_manifest.txt\")")
    install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/uninstall_list.cmake)
endif()
