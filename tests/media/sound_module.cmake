# The sound back-end module: the tests that look into its code link that code itself; the
# loader's test gets the folder of the real module and a module of another version.
target_link_libraries(media_test_sound_noserver PRIVATE tavrel_sound_pulse_code)

add_library(sound_module_other_version MODULE
            ${CMAKE_CURRENT_SOURCE_DIR}/media/sound_module_other_version.cpp)
target_link_libraries(sound_module_other_version PRIVATE Qt6::Core tavrel_warnings)
set_target_properties(sound_module_other_version PROPERTIES
                      OUTPUT_NAME tavrel_sound_pulse
                      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/other_version)
add_dependencies(media_test_sound_backend sound_module_other_version tavrel_sound_pulse)
target_compile_definitions(media_test_sound_backend PRIVATE
    TAVREL_SOUND_MODULE_DIR="$<TARGET_FILE_DIR:tavrel_sound_pulse>"
    TAVREL_SOUND_OTHER_VERSION_DIR="$<TARGET_FILE_DIR:sound_module_other_version>")

# Neither the game nor anything it links needs libpulse before its first frame: it is the
# module's alone.
if(TARGET tavrel)
    add_test(NAME SoundModule.game_loads_no_sound_backend_at_start_up
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/media/sound_module_links.sh
                     $<TARGET_FILE:tavrel> $<TARGET_FILE:tavrel_sound_pulse>)
endif()
