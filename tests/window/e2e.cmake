# The built game under Xvfb, driven by real X pointer events.
if(TARGET tavrel)
    add_test(NAME window_e2e_xdotool
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/window/e2e_xdotool.sh $<TARGET_FILE:tavrel>)
    set_tests_properties(window_e2e_xdotool PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
endif()

# The built game with a sound server stopped by SIGSTOP while it runs.
if(TARGET tavrel AND TARGET tavrel_sound_pulse)
    add_test(NAME window_e2e_stopped_sound_server
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/window/e2e_son_bloque.sh
                     $<TARGET_FILE:tavrel> $<TARGET_FILE:tavrel_sound_pulse>)
    set_tests_properties(window_e2e_stopped_sound_server PROPERTIES TIMEOUT 120
                         SKIP_RETURN_CODE 77 RUN_SERIAL TRUE)
endif()
