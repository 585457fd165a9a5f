# The sound benchmarks load the real sound back-end module from where the build puts it.
if(TARGET bench_sound AND TARGET tavrel_sound_pulse)
    target_compile_definitions(bench_sound PRIVATE
                               TAVREL_SOUND_MODULE_DIR="$<TARGET_FILE_DIR:tavrel_sound_pulse>")
    add_dependencies(bench_sound tavrel_sound_pulse)
endif()
