# A demo window of the drawn controls as the main window sets them up (tools, not the game).
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/ColorButton.h AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/GradBtn.h)
    add_executable(tavrel_controls_demo ${CMAKE_CURRENT_SOURCE_DIR}/demo/controls_demo.cpp)
    target_link_libraries(tavrel_controls_demo PRIVATE tavrel_controls tavrel_warnings)
    set_target_properties(tavrel_controls_demo PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                          ${PROJECT_BINARY_DIR}/bin)
endif()
