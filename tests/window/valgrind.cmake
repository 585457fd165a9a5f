# The window tests built, the memcheck run over them can be registered.
include(${PROJECT_SOURCE_DIR}/tests/valgrind/valgrind.cmake)
