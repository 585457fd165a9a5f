# The sound service asks the PulseAudio server whether it answers before Qt Multimedia, which
# waits 30 s for a server that accepts and then stays silent, is let near it.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TAVREL_PULSE REQUIRED IMPORTED_TARGET libpulse)
target_link_libraries(tavrel_media PRIVATE PkgConfig::TAVREL_PULSE)
