# The opening book's writer: run by hand, never by the tests or the benchmarks.
add_executable(livre_ouvertures ${CMAKE_CURRENT_SOURCE_DIR}/game/livre_ouvertures.cpp)
target_link_libraries(livre_ouvertures PRIVATE tavrel_game tavrel_warnings)
set_target_properties(livre_ouvertures PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                      ${PROJECT_BINARY_DIR}/bench/game)
