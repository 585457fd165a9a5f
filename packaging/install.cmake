# Per-user installation: the game keeps TAVREL.INI beside its executable, so it must live in a
# folder the player can write (~/.local/bin by default).
include(GNUInstallDirs)

if(TARGET tavrel)
    install(TARGETS tavrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The sound back-end module, which the game looks for in ../lib/tavrel from its own folder
# (always "lib": the game's own folder, not the system's multiarch one).
if(TARGET tavrel_sound_pulse)
    install(TARGETS tavrel_sound_pulse LIBRARY DESTINATION lib/tavrel)
endif()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tavrel.desktop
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
