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
