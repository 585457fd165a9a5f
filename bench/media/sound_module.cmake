# The sound benchmarks load the real sound back-end module from where the build puts it.
if(TARGET bench_sound AND TARGET tavrel_sound_qt)
    target_compile_definitions(bench_sound PRIVATE
                               TAVREL_SOUND_MODULE_DIR="$<TARGET_FILE_DIR:tavrel_sound_qt>")
    add_dependencies(bench_sound tavrel_sound_qt)
endif()
