# The two programs the start-up benchmark times: the game as main() builds it, and a minimal
# Qt Widgets window of the same size that links nothing else.
add_executable(demarrage_tavrel ${CMAKE_CURRENT_SOURCE_DIR}/window/demarrage_tavrel.cpp
                                ${CMAKE_CURRENT_SOURCE_DIR}/window/PremiereImage.h)
target_include_directories(demarrage_tavrel PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/window)
target_link_libraries(demarrage_tavrel PRIVATE tavrel_window tavrel_warnings)
add_executable(demarrage_minimal ${CMAKE_CURRENT_SOURCE_DIR}/window/demarrage_minimal.cpp
                                 ${CMAKE_CURRENT_SOURCE_DIR}/window/PremiereImage.h)
target_include_directories(demarrage_minimal PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/window)
target_link_libraries(demarrage_minimal PRIVATE Qt6::Widgets tavrel_warnings)
set_target_properties(demarrage_tavrel demarrage_minimal PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                      ${PROJECT_BINARY_DIR}/bench/window)
add_dependencies(bench_demarrage demarrage_tavrel demarrage_minimal)

# The start-up benchmark watches the X screen for drawing (DAMAGE extension, libxcb-damage0-dev).
find_package(PkgConfig)
if(PKG_CONFIG_FOUND)
    pkg_check_modules(XCB_DAMAGE IMPORTED_TARGET xcb xcb-damage)
endif()
if(XCB_DAMAGE_FOUND)
    target_sources(bench_demarrage PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/window/EcranCalme.cpp
                                           ${CMAKE_CURRENT_SOURCE_DIR}/window/EcranCalme.h)
    target_link_libraries(bench_demarrage PRIVATE PkgConfig::XCB_DAMAGE)
else()
    message(WARNING "xcb-damage not found (libxcb-damage0-dev): bench_demarrage is not built")
    set_target_properties(bench_demarrage PROPERTIES EXCLUDE_FROM_ALL TRUE)
endif()
