# The sound service against a real PulseAudio server that each script starts for itself on a
# null sink. Where no server can be started the scripts exit with 77: reported as skipped.
add_executable(sound_probe ${CMAKE_CURRENT_SOURCE_DIR}/media/sound_probe.cpp)
target_link_libraries(sound_probe PRIVATE tavrel_media tavrel_warnings)

foreach(script sound_server sound_sigstop sound_cold_start)
    add_test(NAME SoundServer.${script}
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/media/${script}.sh $<TARGET_FILE:sound_probe>)
    set_tests_properties(SoundServer.${script} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120
                         RUN_SERIAL TRUE)
endforeach()
