# PolicesEnFond reads the font configuration before Qt does.
find_package(Fontconfig REQUIRED)
find_package(Threads REQUIRED)
target_link_libraries(tavrel_window PRIVATE Fontconfig::Fontconfig Threads::Threads)
