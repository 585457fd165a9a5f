# The built game under Xvfb, driven by real X pointer events.
if(TARGET tavrel)
    add_test(NAME window_e2e_xdotool
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/window/e2e_xdotool.sh $<TARGET_FILE:tavrel>)
    set_tests_properties(window_e2e_xdotool PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
endif()
