# The controls demo photographed on its own X server (skipped where the X tools are missing).
if(TARGET tavrel_controls_demo)
    add_test(NAME controls_demo_screenshot
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/controls/demo_screenshot.sh
                     $<TARGET_FILE:tavrel_controls_demo>)
    set_tests_properties(controls_demo_screenshot PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 60)
endif()
