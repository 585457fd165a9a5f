# A drag released over another program's window, with real X pointer events.
if(TARGET tavrel)
    add_test(NAME window_e2e_drop_over_another_window
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/window/e2e_recouvert.sh $<TARGET_FILE:tavrel>)
    set_tests_properties(window_e2e_drop_over_another_window PROPERTIES TIMEOUT 120
                         SKIP_RETURN_CODE 77)
endif()
